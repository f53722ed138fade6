"""A local FTP server for the upload tests: one user with a password, rooted at a directory.

Arguments: root directory, port file, user, password. It listens on a free port of 127.0.0.1,
writes that port into the port file, appends the name of every file it receives to
received.txt beside the root, and stops when a file "stop" appears beside the root, when the
test program that started it ends, or after 120 seconds.
"""
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, port_file, user, password = sys.argv[1:5]
received = os.path.join(os.path.dirname(os.path.abspath(root)), "received.txt")


class Handler(FTPHandler):
    def on_file_received(self, file):
        with open(received, "a") as out:
            out.write(os.path.basename(file) + "\n")


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
Handler.authorizer = authorizer
Handler.banner = "test server ready"
Handler.auth_failed_timeout = 0.05
logging.basicConfig(level=logging.WARNING)
server = FTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".part", "w") as out:
    out.write(str(server.address[1]))
os.rename(port_file + ".part", port_file)
stop = os.path.join(os.path.dirname(os.path.abspath(root)), "stop")
parent = os.getppid()
deadline = time.time() + 120
while time.time() < deadline and not os.path.exists(stop) and os.getppid() == parent:
    server.serve_forever(timeout=0.1, blocking=False)
server.close_all()
