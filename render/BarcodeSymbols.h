// Barcode symbol tables: character values, bar patterns and check digits of the eight
// symbologies, and the Code 128 code-set choice.
#pragma once

#include <string_view>
#include <vector>

/// Code 39: '0'-'9' 0-9, letters (either case) 10-35, '-' 36, '.' 37, ' ' 38, '$' 39, '/' 40,
/// '+' 41, '%' 42; -1 for any other character.
int Code39Value(char character);
/// The character of a value 0-42 (upper-case letters); 0 outside that range.
char Code39Char(int value);
/// The start and stop symbol '*'.
constexpr int Code39StartStop = 43;
/// Nine elements, bar first, bit set for a wide one; values 0-43 (0 for others, as for every
/// pattern table below).
unsigned Code39Pattern(int value);

/// Codabar: digits 0-9, '$' 10, '-' 11, 'A'-'D' (either case) 12-15, '+' 16, '.' 17, ':' 18,
/// '/' 19, '*' 20; -1 for any other character.
int CodabarValue(char character);
/// Seven elements, bar first, bit set for a wide one; values 0-20.
unsigned CodabarPattern(int value);

/// Five elements of a digit 0-9 of Interleaved 2 of 5, bit set for a wide one.
unsigned Interleaved25Pattern(int digit);

/// The EAN and UPC digit sets: A (odd parity), B (even parity), C (right-hand).
enum class EanSet { A, B, C };
/// Seven modules of a digit 0-9, bit set for a bar.
unsigned EanPattern(EanSet set, int digit);
/// Sets of the second to seventh digit of an EAN-13 by its first digit: bit 5 for the second
/// digit, set for B.
unsigned EAN13Parity(int firstDigit);
/// Sets of the six data digits of a number-system-0 UPC-E by its check digit: bit 5 for the
/// first, set for B.
unsigned UPCEParity(int checkDigit);

// Check digits of digit texts; the text must hold exactly the digits named.
/// Of the first 12 digits of an EAN-13.
int EAN13CheckDigit(std::string_view digits);
/// Of the first 7 digits of an EAN-8.
int EAN8CheckDigit(std::string_view digits);
/// Of a UPC-E "0 d1 .. d6": that of the UPC-A number it stands for; -1 for a shorter text.
int UPCECheckDigit(std::string_view digits);

/// Code 128 value of a character in code set A or B: 32-127 → character − 32, control
/// characters → character + 64; -1 outside 0-127.
int Code128Value(char character);
/// Eleven modules of a value 0-105, bit set for a bar.
unsigned Code128Pattern(int value);
/// The stop symbol with its final bar: 13 modules.
constexpr unsigned Code128Stop = 0b1100011101011;
constexpr int Code128StopModules = 13;
constexpr int Code128StartA = 103;
constexpr int Code128StartB = 104;
constexpr int Code128StartC = 105;

/// The symbols of a Code 128 text of characters 0-127: the start, the data with the code-set
/// changes, and the check symbol (not the stop). Empty when a character is outside 0-127.
std::vector<int> Code128Values(std::string_view text);
