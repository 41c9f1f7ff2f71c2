// Texts that a reply reader must refuse or read, by the letter of JSON's grammar. Each holds its bytes exactly, NULs
// and stray UTF-8 included, so every one is written with the sv suffix.
#pragma once

#include <string_view>

namespace orvanto::json_texts {

using namespace std::string_view_literals;

// Values that are no JSON value. Each is refused alone and in the place of a value inside a reply that is good
// without it.
constexpr std::string_view refused_values[]{
    // Numbers
    ".5"sv, "1."sv, "-2."sv, "2.e3"sv, ".e1"sv, "01"sv, "-01"sv, "00"sv, "+1"sv, "-"sv, "--1"sv, "- 1"sv, "1e"sv,
    "1e+"sv, "1E-"sv, "1ee2"sv, "1e1.5"sv, "1.5.2"sv, "0x10"sv, "1_000"sv, "Infinity"sv, "-Infinity"sv, "NaN"sv,
    "\xd9\xa1"sv, "1\xc2\xa0"sv,
    // Strings
    "\"abc"sv, "'abc'"sv, "\"a\0b\""sv, "\"a\tb\""sv, "\"a\nb\""sv, "\"a\rb\""sv, "\"a\x1f\""sv,
    // Escapes
    R"("\x41")"sv, R"("\a")"sv, R"("\1")"sv, R"("\0")"sv, R"("\'")"sv, R"("\v")"sv, R"("\U0041")"sv, R"("\u12")"sv,
    R"("\u12G4")"sv, R"("\u")"sv, R"("\")"sv, "\"\\\t\""sv, "\"\\\0\""sv, "\"\\\n\""sv,
    // Escaped surrogates that pair with nothing
    R"("\ud83d")"sv, R"("\ude00")"sv, R"("\ud83d\u0041")"sv, R"("\ude00\ud83d")"sv, R"("\ud83dx")"sv,
    // UTF-8 that is no UTF-8: a stray byte, a lone continuation, an overlong form, a cut sequence, an encoded
    // surrogate, a code point past U+10FFFF, and Latin-1
    "\"\xff\""sv, "\"\x80\""sv, "\"\xc0\xaf\""sv, "\"\xe2\x82\""sv, "\"\xed\xa0\x80\""sv, "\"\xf4\x90\x80\x80\""sv,
    "\"caf\xe9\""sv,
    // Literals
    "tru"sv, "True"sv, "TRUE"sv, "nul"sv, "NULL"sv, "falsey"sv, "undefined"sv, "truefalse"sv,
    // Nesting
    "[1,]"sv, "[,1]"sv, "[1 2]"sv, "["sv, "]"sv, "[1}"sv, "{\"a\":1,}"sv, "{,}"sv, "{\"a\"}"sv, "{\"a\":}"sv,
    "{\"a\" 1}"sv, "{\"a\"::1}"sv, "{\"a\":1 \"b\":2}"sv, "{1:2}"sv, "{a:1}"sv, "{'a':1}"sv, "{\"a\":{]}"sv,
    "{\"a\":[1}"sv, "[1]]"sv, "{}}"sv,
    // Blanks that JSON does not know, and comments
    "[\f1]"sv, "[\v1]"sv, "[\xc2\xa0]"sv, "[1/* c */]"sv, "[1// c\n]"sv,
    // Nothing at all
    ""sv, " "sv};

// Whole bodies that are no single JSON text, though each holds a good object.
constexpr std::string_view refused_bodies[]{
    "{}{}"sv,
    "{} x"sv,
    "{}]"sv,
    "{}\0"sv,
    "{\"status\":true}\0"sv,
    "{\"status\":true},"sv,
    "\0{}"sv,
    "\xEF\xBB\xBF{\"status\":true}"sv,
};

// Numbers that JSON's grammar allows and no 64-bit real holds. JSON leaves the range of numbers to the reader, and
// such a number makes the reply unreadable wherever it stands, as it would be if it were read.
constexpr std::string_view numbers_beyond_range[]{"1e999"sv, "-1e999"sv, "1e400"sv};

// Values that JSON's grammar allows, which must be read where they stand in a reply.
constexpr std::string_view sound_values[]{
    // Numbers
    "0"sv, "-0"sv, "0.5"sv, "-0.5"sv, "10"sv, "1e3"sv, "1E3"sv, "1e+3"sv, "1e-3"sv, "2.5E-3"sv, "-1.5e+300"sv, "0e0"sv,
    "1e-999"sv, "12345678901234567890123456789"sv,
    // Strings and escapes
    R"("")"sv, R"("\"\\\/\b\f\n\r\t")"sv, R"("\u0041\u00e9\u20AC")"sv, R"("\ud83d\ude00")"sv, R"("\uD83D\uDE00")"sv,
    R"("\u0000")"sv, "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""sv, "\"\x7f\""sv, "\"\xf4\x8f\xbf\xbf\""sv,
    // Literals
    "true"sv, "false"sv, "null"sv,
    // Nesting, with every blank that JSON allows
    "[]"sv, "{}"sv, "[[],[{}]]"sv, "{\"\":1}"sv, "{\"\":{\"\":[]}}"sv, "{\"a\":1,\"a\":2}"sv,
    " \t\r\n[ 1 ,\t2\n,\r3 ] "sv, "{ \"a\" : [ true , null ] }"sv};

} // namespace orvanto::json_texts
