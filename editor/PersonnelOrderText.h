// The body texts of the personnel orders: a commendation or discipline order and its
// proposal letter, an appointment order and its proposal letter. The lines are built from
// the person records alone, so the view only writes them into the body field.
#pragma once

#include <string>
#include <vector>

/// One commendation or discipline record, as the record editor keeps its texts.
struct CommendationRecord {
  std::string name, id;
  std::string agency, agencyCode, title, titleCode, rank, rankCode;
  std::string award, awardCode, reason, reasonCode, legalBasis, otherMatters;
};

/// A post of an appointment record: where the person serves now or will serve.
struct PersonnelPost {
  std::string agency, agencyCode, unit, title, titleCode, rank, rankCode, postNumber;
};

/// One appointment, transfer or removal record.
struct AppointmentRecord {
  std::string name, id;
  std::string changeKind, changeKindCode, effectiveDate;
  PersonnelPost current, next;
  std::string series, seriesCode, payGrade, payPoints;
  std::string qualifications, otherMatters;
};

/// One generated line of the body (without its line end) and the indents, in characters, of
/// the paragraph it ends up in; a line without indents keeps the layout it gets.
struct PersonnelLine {
  std::string text;
  bool indented = false;
  int first = 0;
  int start = 0;
  int end = 0;
};

/// The lines of a commendation order (or, with `proposal`, of its proposal letter); none for
/// no records.
std::vector<PersonnelLine> CommendationLines(const std::vector<CommendationRecord>& records,
                                             bool proposal);
/// The lines of an appointment order or proposal letter; none for no records.
std::vector<PersonnelLine> AppointmentLines(const std::vector<AppointmentRecord>& records,
                                            bool proposal);
