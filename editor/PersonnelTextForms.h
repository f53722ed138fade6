// The text forms the personnel-order lines are written in.
#pragma once

#include <string>

#include "editor/PersonnelOrderText.h"

namespace personnel_text {

/// Codes and numbers: ASCII letters upper-cased, digits and letters full width.
std::string CodeForm(const std::string& text);
/// Digits and letters full width, letters keeping their case.
std::string FullForm(const std::string& text);
/// Only the Latin letters full width.
std::string FullLetters(const std::string& text);
/// Only the digits full width.
std::string FullDigits(const std::string& text);
/// A count written digit by digit in ○一二三四五六七八九: 10 gives 一○.
std::string CountForm(int count);
/// "︵" text "︶": the vertical parentheses of the orders.
std::string Bracketed(const std::string& text);
/// The text and "。", or "空白。" for an empty one.
std::string OrBlank(const std::string& text);
/// The second blank- or tab-separated token, at most 119 bytes; empty when there is none.
std::string SecondToken(const std::string& text);
/// A typed date in the long Chinese form "中華民國一一四年三月一日"; a text that gives no
/// whole date stays as typed.
std::string LongDate(const std::string& text);

/// The persons of an order: "<name>一員" for one, "<name>等<count>員" for more.
std::string PersonsOf(const std::string& firstName, std::size_t count);
/// A person's own line: name and ID, numbered "一、" .. when the order names several.
PersonnelLine PersonLine(int number, bool numbered, const std::string& name, const std::string& id);

inline PersonnelLine Line(std::string text) { return {std::move(text), false, 0, 0, 0}; }
inline PersonnelLine Line(std::string text, int first, int start, int end) {
  return {std::move(text), true, first, start, end};
}

}  // namespace personnel_text
