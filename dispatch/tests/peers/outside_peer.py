#!/usr/bin/python3
"""An outside program for the tests: it plays the address-book program ("AddressBook"), the
integration-interface program ("VantelAPI") or the transmission program ("ZVQELSEND"), chosen
by the name it is started as (AddressBook*, vantel*, else the send program) or by --role.

It speaks only the channel's written format (platform/ProgramChannel.h) and the sections'
(platform/SharedSection.h): a window is a datagram socket "<handle>.<title>" in
$XDG_RUNTIME_DIR/zavon; a message is 12 bytes, three little-endian 32-bit values; a section
is an anonymous memory file whose descriptor comes with the message that announces it.

Files in $ZV_PEER_DIR:
  <title>.requests  appended: one line per request, its bytes in hex
  <title>.starts    appended: one line per start, the arguments
  <title>.fixture   read at every request: lines "<command word> <reply in hex>", the reply
                    to a request of that command word; "-" for an empty reply; a third word
                    "lie=<n>" posts n as the length, "rogue" has another window answer first, "die" ends the
                    program without an answer.
Texts are Big5 (cp950), as the system's.
"""
import array
import errno
import ftplib
import mmap
import os
import random
import socket
import struct
import sys
import time

WM_USER = 0x400

UNITS = {
    "臺北市政府": ["機關", "臺北市政府", "臺北市信義區市府路1號", "110", "王小明", "379000000A",
              "379000000A001", "電子交換", "02-27208889", "02-27205909",
              "service@gov.taipei", "https://www.gov.taipei"],
    "張三": ["個人", "張三", "新北市板橋區", "220", "張三", "", "", "電子郵件", "02-1",
           "02-2", "zhang@example.org", ""],
}
GROUPS = {"各縣市政府": ["臺北市政府", "新北市政府", "桃園市政府"]}


def peer_dir():
    return os.environ.get("ZV_PEER_DIR", ".")


def channel_dir():
    return os.path.join(os.environ["XDG_RUNTIME_DIR"], "zavon")


def append(title, suffix, line):
    try:
        with open(os.path.join(peer_dir(), title + suffix), "a") as f:
            f.write(line + "\n")
    except OSError:
        pass  # the test program has gone and taken its directory


def read_section(fd, length):
    """The text in the section of that descriptor, up to its zero or the posted length."""
    size = os.fstat(fd).st_size
    with mmap.mmap(fd, size, prot=mmap.PROT_READ) as view:
        data = view[:min(length, size)]
    return data.split(b"\0", 1)[0]


def new_section(data):
    """A section holding the reply: the descriptor to send with the answer."""
    fd = os.memfd_create("reply", os.MFD_CLOEXEC)
    os.write(fd, data)
    return fd


def fixture(title):
    table = {}
    try:
        with open(os.path.join(peer_dir(), title + ".fixture")) as f:
            for line in f:
                words = line.split()
                if len(words) >= 2:
                    reply = b"" if words[1] == "-" else bytes.fromhex(words[1])
                    table[words[0]] = (reply, words[2:])
    except FileNotFoundError:
        pass
    return table


def lines(values):
    return "\r\n".join(values).encode("cp950")


class AddressBook:
    title, counts_zero = "AddressBook", True

    def answer(self, words):
        command, args = words[0], words[1:]
        if command == "GetOrgData":
            unit = UNITS.get(args[0] if args else "")
            return lines(unit) if unit else b"\r\n"
        if command == "ExitOrg":
            return b"1" if args and args[0] in UNITS else b"0"
        if command == "GetOrgEMail":
            unit = UNITS.get(args[0] if args else "")
            return lines([unit[10]]) if unit else b""
        if command == "GetTransferMethod":
            return b"4" if args and args[0] in UNITS else b""
        if command == "GetAllOrg":
            return lines([str(len(UNITS))] + list(UNITS))
        if command == "GetUnitGroupList":
            return lines([str(len(GROUPS))] + list(GROUPS))
        if command == "GetGroupUnitList":
            units = GROUPS.get(args[0] if args else "", [])
            return lines([str(len(units))] + units)
        return b""


class Vantel:
    title, counts_zero = "VantelAPI", False

    def __init__(self):
        self.server = None
        self.ftp = None

    def answer(self, words):
        command, args = words[0], words[1:]
        if command == "SETFTPIP":
            self.server = args
            return b"1"
        if command == "FTP_CONNECT":
            try:
                host, port = self.server[0].rsplit(":", 1)
                self.ftp = ftplib.FTP()
                self.ftp.connect(host, int(port), timeout=10)
                self.ftp.login(self.server[1], self.server[2])
                return b"1"
            except Exception:
                self.ftp = None
                return b""  # no server connection: an empty line
        if command == "FTP_SENDFILE":
            try:
                with open(args[1], "rb") as f:
                    self.ftp.storbinary("STOR " + args[0], f)
                return b"1"
            except Exception:
                return b"0"
        if command == "FTP_DISCONNECT":
            if self.ftp:
                self.ftp.quit()
            self.ftp = None
            return b""
        if command == "GDMS_Get_DOCNO":
            return b"1,1130001234"
        if command == "GDMS_Get_FTPIP":
            return b"1,127.0.0.1:21,user,secret,/in"
        if command == "XQ_Get_FTPIP":
            return b"1,127.0.0.1:21,user,secret"
        if command == "CheckSend":
            return b"2"
        if command == "EXIT_AP":
            return b""
        return b"1"


class SendProgram:
    title, counts_zero = "ZVQELSEND", True

    def answer(self, words):
        return b""


def bind(title):
    while True:
        handle = random.randint(1, 0x7FFFFFFF)
        path = os.path.join(channel_dir(), "%d.%s" % (handle, title))
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        try:
            sock.bind(path)
            return sock, path
        except OSError as error:
            sock.close()
            if error.errno != errno.EADDRINUSE:
                raise  # no channel directory: nobody could reach this window


def main():
    name = os.path.basename(sys.argv[0]).lower()
    role = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--role=")), name)
    peer = AddressBook() if role.startswith("addressbook") else (
        Vantel() if role.startswith("vantel") else SendProgram())
    append(peer.title, ".starts", " ".join(sys.argv[1:]))
    sock, path = bind(peer.title)
    parent = os.getppid()
    sock.settimeout(0.2)
    try:
        while os.getppid() == parent:
            try:
                data, fds, _, sender = socket.recv_fds(sock, 64, 4)
            except socket.timeout:
                continue
            try:
                if len(data) != 12 or len(fds) != 1:
                    continue
                message, wparam, lparam = struct.unpack("<Iii", data)
                if message != WM_USER:
                    continue
                request = read_section(fds[0], wparam + (0 if peer.counts_zero else 1))
            finally:
                for fd in fds:
                    os.close(fd)
            recorded = request
            if recorded.startswith(b"SETFTPIP\r\n"):
                # Nothing of ours keeps a password: the texts after the server go.
                recorded = b"\r\n".join(recorded.split(b"\r\n")[:2] + [b"***", b"***"])
            append(peer.title, ".requests", recorded.hex())
            words = request.decode("cp950", "replace").split("\r\n")
            scripted = fixture(peer.title).get(words[0])
            if scripted:
                reply, options = scripted
            else:
                reply, options = peer.answer(words), []
            length = len(reply)
            reply_fds = [new_section(reply)] if reply else []
            if "die" in options:
                break  # ends without an answer, its window closed
            for option in options:
                if option.startswith("lie="):
                    length = int(option[4:])
                if option == "rogue":
                    rogue, rogue_path = bind("Rogue")
                    rogue.sendto(struct.pack("<Iii", WM_USER, 0, 1), sender)
                    rogue.close()
                    os.unlink(rogue_path)
                    time.sleep(0.05)
            if words[0] == "EXIT_AP":
                os.unlink(path)  # closed before it answers: nobody finds it afterwards
            answer = struct.pack("<Iii", WM_USER, 0, length)
            try:
                # socket.send_fds would drop the address.
                rights = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", reply_fds))]
                sock.sendmsg([answer], rights if reply_fds else [], 0, sender)
            except OSError:
                pass  # the client's window has closed meanwhile (it gave the request up)
            for fd in reply_fds:
                os.close(fd)
            if words[0] == "EXIT_AP":
                break
    finally:
        sock.close()
        try:
            os.unlink(path)
        except OSError:
            pass


if __name__ == "__main__":
    main()
