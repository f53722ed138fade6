#!/usr/bin/python3
"""A real FTP server for the upload tests: python3-pyftpdlib on 127.0.0.1, a free port.
Arguments: <root> <user> <password> <port file>; the port is written once it listens. Ends
when its parent does."""
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, port_file = sys.argv[1:5]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
FTPHandler.authorizer = authorizer
FTPHandler.auth_failed_timeout = 0  # a wrong password answers at once
server = FTPServer(("127.0.0.1", 0), FTPHandler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.rename(port_file + ".tmp", port_file)
parent = os.getppid()
threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.2}, daemon=True).start()
while os.getppid() == parent:
    time.sleep(0.2)
