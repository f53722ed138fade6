// The papers and the letter the page-drawing tests draw: an A4 paper of a heading, a subject
// and a description cell, once plain and once with frames of its own for the printed marks,
// and a letter on it whose description runs on to a second page. Made through docfile's API
// into a test's directory; small and the same on every run. Titles are Big5.
#pragma once

#include <string>

namespace editor_test {

/// Titles of the two papers, in Big5.
const char* PlainPaperTitle();
const char* MarkedPaperTitle();

/// The paper: content from (250, 200) to (1850, 2300) on A4, cells "發文機關", "主旨" and
/// "說明". The marked one adds a "正副本" frame beside the heading, two "頁碼" frames under
/// the content and a "文案卷檔名二" frame; neither has a frame for the first file-name
/// mark. False with the reason pending.
bool SaveDrawPaper(const std::string& path, const char* title, bool marked);

/// The recipient list's paper: cells "發文機關", "發文日期", "發文字號", "附件數" and a
/// "本文" cell of about twenty lines. False with the reason pending.
bool SaveListPaper(const std::string& path, const char* title);

/// A letter with no template on the paper of that title (first and continuation page): its
/// office "示範縣政府", a subject, a description over two pages and an issue number. False
/// with the reason pending.
bool SaveTwoPageLetter(const std::string& path, const std::string& paperDirectory,
                       const char* paperTitle);

}  // namespace editor_test
