# Shared by scripts/run and scripts/test: installs the Debian packages that building,
# running and testing need (only those missing), then configures and builds into build/.
# Sourced, not run.

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZV_BUILD="$ZV_ROOT/build"

ZV_PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config libgtest-dev libbenchmark-dev
  # the lint (scripts/lint): formatting, and clang's look for dropped results
  clang-format clang
  # platform layer (libpng: the picture converter reads truecolour PNG files through it); Qt's
  # own texts (the buttons of its boxes) in Traditional Chinese
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libxml2-dev libpng-dev
  # password hashing, keyed hashes and sealing (platform crypto)
  libsodium-dev libargon2-dev
  # printers: libcups, and the printing system the printer tests start on their own
  libcups2-dev
  cups-daemon
  cups-client
  # fonts the documents' face names map to
  fonts-arphic-uming fonts-arphic-ukai fonts-liberation2
  # tools the tests compare against
  poppler-utils zbar-tools libxml2-utils expat python3
  # the SVG renderer the figure drawings are compared with
  librsvg2-bin
  # English words the hyphenator is checked on
  wamerican
  # Unicode properties and normalisation the character tables are checked against
  libicu-dev
  # the image converter's stand-in in the tests, and the desktop's file-type tools
  imagemagick
  # the peak memory of a program run by a test or a benchmark (GNU time)
  time
  desktop-file-utils
  xdg-utils
  libfile-mimeinfo-perl
  shared-mime-info
  # compound files (embedded objects) the reader is checked against
  libgsf-bin
  # the password hash and the dBase tables checked against their reference readers
  python3-argon2 argon2 python3-dbfread
  # the login cache's keyed hash recomputed with libsodium's Python binding
  python3-nacl
  # the HTML export's pages checked by a validator and parsed by a browser
  tidy
  chromium
  # the picture converter's TIFF files and the text converter's word processor; the tools the
  # tests read their output with
  libtiff-dev libreoffice-writer-nogui
  libtiff-tools netpbm catdoc antiword python3-docx
  # dispatch: the outside programs' stand-in peer uploads to a real FTP server, and mail goes
  # through a real sendmail program to a mail sink
  python3-pyftpdlib python3-aiosmtpd msmtp
  # a real input method typed into a window under a virtual X server (label platform_xvfb)
  xvfb xauth xdotool dbus ibus ibus-table-cangjie5
  # the document view's clipboard read and written by another X program (label editor_xvfb)
  xclip
  # the file manager's dispatch-data upload: the command-line FTP client its default names
  tnftp
  # the document view's hand-back files read back by an INI reader of the callers' kind
  crudini
)

zv_install_packages() {
  local missing=()
  for p in "${ZV_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# zv_build [extra cmake arguments...]
zv_build() {
  cmake -S "$ZV_ROOT" -B "$ZV_BUILD" -G Ninja "$@"
  cmake --build "$ZV_BUILD" -j "$(nproc)"
}

# zv_build_targets <target...>: builds only those targets into build/. A tree configured
# before is not configured again here (the build does that itself when a CMakeLists.txt
# changed), and on such a tree only what goes wrong is printed.
zv_build_targets() {
  local quiet=()
  if [ -f "$ZV_BUILD/build.ninja" ]; then
    quiet=(-- --quiet)
  else
    cmake -S "$ZV_ROOT" -B "$ZV_BUILD" -G Ninja --log-level=WARNING
  fi
  cmake --build "$ZV_BUILD" -j "$(nproc)" --target "$@" "${quiet[@]}"
}
