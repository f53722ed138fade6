// The mail settings of the settings file, section [Mail]: whether mail is on, the sendmail
// program and the sender's address.
#pragma once

#include <string>
#include <vector>

/// [Mail] SendmailProgram split into words (a setting is never given to a shell), by default
/// "/usr/sbin/sendmail".
std::vector<std::string> SendmailWords();
/// [Mail] From; empty when not set.
std::string MailFromAddress();
