// bare_qt: the peer of the start-up row of scripts/bench (batchconv/bench/pairs-startup.sh), a
// program that starts Qt's graphical application and ends, as every one of ours at least does.
#include <QGuiApplication>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  return 0;
}
