#!/usr/bin/python3
"""Reads a message as a mail reader does (Python's email parser) and prints, in Big5 (cp950),
one line each: the subject, the text (its line ends shown as "|"), then for every attachment
its file name, a blank and its bytes in hex. Argument: the message file."""
import email
import email.policy
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
out = [str(message["subject"]), message.get_body(("plain",)).get_content().replace("\n", "|")]
for part in message.iter_attachments():
    out.append(part.get_filename() + " " + part.get_payload(decode=True).hex())
out.append("To:" + str(message["to"]))
out.append("Receipt:" + str(message.get("Disposition-Notification-To")))
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("cp950"))
