#!/usr/bin/python3
"""A mail sink for the mail tests: aiosmtpd on 127.0.0.1, a free port. Arguments: <mail
directory> <port file>; every message is kept as <n>.eml, its envelope's recipients as <n>.rcpt
(one a line), the port written once it listens.
Ends when its parent does, or at once on SIGTERM."""
import os
import socket
import sys
import time

from aiosmtpd.controller import Controller


class Sink:
    def __init__(self, directory):
        self.directory = directory
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        with open(os.path.join(self.directory, "%d.rcpt" % self.count), "w") as f:
            f.write("".join(address + "\n" for address in envelope.rcpt_tos))
        with open(os.path.join(self.directory, "%d.eml" % self.count), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        return "250 OK"


directory, port_file = sys.argv[1:3]
probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()
controller = Controller(Sink(directory), hostname="127.0.0.1", port=port)
controller.start()
with open(port_file + ".tmp", "w") as f:
    f.write(str(port))
os.rename(port_file + ".tmp", port_file)
parent = os.getppid()
try:
    while os.getppid() == parent:
        time.sleep(0.2)
finally:
    controller.stop()
