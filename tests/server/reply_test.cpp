/*
 * Tests how numbers are written for the server and how its replies are read. A Reply takes a whole
 * body and throws UnreadableReply unless it is one well-formed JSON object; its readers then
 * convert single fields, and throw the same when a value does not suit. The JSON cases come from
 * json_texts.h and are tried inside a reply that is otherwise good, so that a refusal can be put
 * down to the value alone. Status is the exception among the readers: it has several tests of
 * differing strictness, compared side by side.
 */
#include "platform/desktop/curl_call.h"
#include "server/reply.h"
#include "tests/server/json_texts.h"
#include "tests/support/testing.h"

namespace orvanto {
namespace {

using testing::ElementsAre;

Reply with(const QByteArray& key, const QByteArray& json)
{
    // Key and value go in as written, without escaping, so the caller can pass broken JSON as well
    // as sound JSON.
    return Reply("{\"" + key + "\":" + json + '}');
}

TEST(NumberText, IsTheShortestFormAndNeverHasAnExponent)
{
    const std::vector<double> numbers{2, 12.5, 100000, -0.0, 0.1 + 0.2, 1e21, 1e-7};
    EXPECT_EQ(comma_joined(numbers), "2,12.5,100000,0,0.30000000000000004,1000000000000000000000,0.0000001");
    EXPECT_EQ(json_array(std::vector<double>{0, 5, 43.75}), "[0,5,43.75]");
    EXPECT_EQ(json_array(QStringList{"0.00", "0.56"}), R"(["0.00","0.56"])");
    // The smallest real is written out in full: a minus, "0." and 324 decimals make 327
    // characters.
    EXPECT_EQ(number_text(-5e-324).size(), 327);
}

TEST(NumberText, TwoDecimalsRoundHalvesUpAndHaveNoNegativeZero)
{
    // 0.125 is exact in binary and so a true half; rounding halves to even would give 0.12.
    EXPECT_EQ(two_decimals(0.125), "0.13");
    EXPECT_EQ(two_decimals(99999999.99), "99999999.99");
    // The amount rounds to zero and must lose its sign with it, or the text would be "-0.00".
    EXPECT_EQ(two_decimals(-1e-12), "0.00");
}

TEST(Reply, StatusIsTestedStrictlyLooselyOrByItsNumber)
{
    struct Case {
        const char* json;
        bool strictly_true, loosely_true, numerically_true, strictly_false, loosely_false, numerically_false;
    };
    // The strict test passes the JSON boolean alone. The loose one adds the number 1 and the exact
    // text "1", and the numerical one adds texts that read as that number, such as "01" or "1e0".
    // The false side mirrors this with 0, except that the empty text counts as zero. The word
    // "true" as a text, null and lists pass none of the six, so a status can be neither true nor
    // false.
    for (const Case& c : {Case{"true", true, true, true, false, false, false},
                          {"1", false, true, true, false, false, false},
                          {"1.0", false, true, true, false, false, false},
                          {R"("1")", false, true, true, false, false, false},
                          {R"("1.0")", false, false, true, false, false, false},
                          {R"("+1")", false, false, true, false, false, false},
                          {R"("01")", false, false, true, false, false, false},
                          {R"(" 1")", false, false, true, false, false, false},
                          {R"("1e0")", false, false, true, false, false, false},
                          {R"("true")", false, false, false, false, false, false},
                          {"false", false, false, false, true, true, true},
                          {"0", false, false, false, false, true, true},
                          {"-0", false, false, false, false, true, true},
                          {R"("0")", false, false, false, false, true, true},
                          {R"("")", false, false, false, false, true, true},
                          {R"("0.0")", false, false, false, false, false, true},
                          {R"("-0")", false, false, false, false, false, true},
                          {R"(" 0")", false, false, false, false, false, true},
                          {R"("false")", false, false, false, false, false, false},
                          {"2", false, false, false, false, false, false},
                          {"null", false, false, false, false, false, false},
                          {"[1]", false, false, false, false, false, false},
                          {R"("wait")", false, false, false, false, false, false}}) {
        const Status status = with("status", c.json).status();
        EXPECT_EQ(status.is_strictly(true), c.strictly_true) << c.json;
        EXPECT_EQ(status.is_true(), c.loosely_true) << c.json;
        EXPECT_EQ(status.is_numerically_true(), c.numerically_true) << c.json;
        EXPECT_EQ(status.is_strictly(false), c.strictly_false) << c.json;
        EXPECT_EQ(status.is_false(), c.loosely_false) << c.json;
        EXPECT_EQ(status.is_numerically_false(), c.numerically_false) << c.json;
    }
}

TEST(Reply, IsOneJsonObject)
{
    // The last body lacks its closing brace; the others are empty, no object, or more than one.
    for (const char* body : {"", "null", "[]", "7", "{}{}", "<html>", R"({"status":true)"})
        EXPECT_THROW(Reply{body}, UnreadableReply) << body;
}

QByteArray bytes(std::string_view text)
{
    // The size is passed along because several texts hold a NUL, at which a conversion from a bare
    // pointer would stop.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// The value stands between keys that are read, so that a reader that stops early or runs on is caught too.
QByteArray in_a_good_reply(std::string_view value)
{
    return R"({"status":true,"version":"2.0","uid":17,"agent":)" + bytes(value) + R"(,"credit":5,"api_token":"T"})";
}

bool reads_whole(const QByteArray& body)
{
    try {
        const Reply reply(body);
        // Reads one key before the value and two after it. A body that parses but has lost any of
        // them counts as not read, just like one that throws.
        return reply.status().is_strictly(true) && reply.number("credit") == 5 && reply.text("api_token") == "T";
    } catch (const UnreadableReply&) {
        return false;
    }
}

TEST(Reply, IsUnreadableWhereverJsonsGrammarIsBroken)
{
    for (const std::string_view value : json_texts::refused_values) {
        // Alone, a value is refused for being no object as well; inside the good reply its own
        // fault is the sole reason.
        EXPECT_THROW(Reply{bytes(value)}, UnreadableReply) << value;
        EXPECT_THROW(Reply{in_a_good_reply(value)}, UnreadableReply) << value;
    }
    for (const std::string_view body : json_texts::refused_bodies)
        EXPECT_THROW(Reply{bytes(body)}, UnreadableReply) << body;
    // These are sound JSON, so they are tried inside a reply, where being out of range is what
    // must refuse them.
    for (const std::string_view number : json_texts::numbers_beyond_range)
        EXPECT_THROW(Reply{in_a_good_reply(number)}, UnreadableReply) << number;
}

TEST(Reply, ReadsAllThatJsonsGrammarAllows)
{
    for (const std::string_view value : json_texts::sound_values)
        EXPECT_TRUE(reads_whole(in_a_good_reply(value))) << value;

    EXPECT_EQ(with("n", "2.5E-3").number("n"), 0.0025);
    EXPECT_EQ(with("n", "-1.5e+300").number("n"), -1.5e300);
    // A number too small for a real becomes 0 and is read, unlike 1e999, which is refused.
    EXPECT_EQ(with("n", "1e-999").number("n"), 0);
    EXPECT_EQ(with("n", "12345678901234567890123456789").number("n"), 12345678901234567890123456789.0);
    EXPECT_EQ(with("", "7").number(""), 7);
    // The length of 10 is needed because the text ends in a NUL: 4 bytes for the emoji, 1 for the
    // blank, 2 for é, and 1 each for the slash, the quote and the NUL.
    EXPECT_EQ(with("t", R"("\ud83d\ude00 \u00E9\/\"\u0000")").text("t"),
              QString::fromUtf8("\xf0\x9f\x98\x80 \xc3\xa9/\"\0", 10));
    EXPECT_EQ(with("t", "\"caf\xc3\xa9\"").text("t"), QString::fromUtf8("caf\xc3\xa9"));
    // Of two equal keys the later one counts.
    EXPECT_EQ(Reply(R"({"n":1,"n":2})").number("n"), 2);
}

// Some decoders drop a leading U+FEFF, as if the text were a file that began with one. In a key that would make
// "\ufeffstatus" the status, and the login of a reply that has none would go through.
TEST(Reply, KeepsALeadingByteOrderMarkInKeysAndTexts)
{
    const QString mark(QChar(0xFEFF));
    // The mark is written once as an escape and once as raw UTF-8, as a decoder may treat the two
    // differently.
    for (const QByteArray& written : {QByteArray(R"(\ufeff)"), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(written.toStdString());
        const Reply reply("{\"" + written + "status\":true,\"t\":\"" + written + "\",\"u\":\"" + written +
                          "ab\",\"l\":[\"" + written + "\"]}");
        EXPECT_FALSE(reply.status().is_strictly(true));
        // The value is there, but under the key that includes the mark; a boolean read as text
        // gives "true".
        EXPECT_EQ(reply.text(mark + "status"), QString("true"));
        EXPECT_EQ(reply.text("t"), mark);
        EXPECT_EQ(reply.text("u"), mark + "ab");
        EXPECT_EQ(reply.history("l").at(0).text, mark);
    }
}

TEST(Reply, ReadsNestingAsDeepAsTheLargestBodyHolds)
{
    QByteArray body = R"({"status":true,"agent":)";
    // The opening takes 23 bytes and the last brace one; the rest is shared equally between
    // opening and closing brackets. The division drops a byte if the rest is odd, which the
    // assertion on the size would catch.
    const qsizetype depth = (CurlCall::max_body_bytes - body.size() - 1) / 2;
    body += QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
    ASSERT_EQ(body.size(), CurlCall::max_body_bytes);
    // A reader that called itself once per bracket would need a stack as deep as the body is long.
    EXPECT_TRUE(Reply(body).status().is_strictly(true));
}

TEST(Reply, ANumberIsFiniteAndAResultIsInRange)
{
    // Figures may come as texts, but must be numbers throughout: an empty text, "NaN" or "1,000"
    // is refused rather than read as 0 or 1.
    EXPECT_EQ(with("n", R"("12.5")").number("n"), 12.5);
    for (const char* json : {"null", "true", R"("")", R"("NaN")", R"("inf")", R"("1e999")", R"("1,000")", "[1]"})
        EXPECT_THROW(with("n", json).number("n"), UnreadableReply) << json;
    // The second argument is the count of results, so 37 allows 0 to 36; a fraction is refused,
    // not cut.
    EXPECT_EQ(with("n", R"("36")").result("n", 37), 36);
    for (const char* json : {"37", "-1", "3.5", "1e30"})
        EXPECT_THROW(with("n", json).result("n", 37), UnreadableReply) << json;
}

TEST(Reply, WhatIsMissingFromAmountsAndListsCountsAsNothing)
{
    EXPECT_EQ(with("win", "null").amount("win"), 0);
    // The list is filled up to the 4 places asked for, and its null counts as 0, while the text
    // "2" is read as a number.
    EXPECT_THAT(with("bets", R"([5,null,"2"])").amounts("bets", 4), ElementsAre(5, 0, 2, 0));
    EXPECT_THAT(Reply("{}").amounts("bets", 2), ElementsAre(0, 0));
    EXPECT_TRUE(with("history", "null").history("history").empty());

    // Missing is not the same as malformed: a value of the wrong kind is refused, not taken for
    // nothing.
    EXPECT_THROW(with("win", R"("lots")").amount("win"), UnreadableReply);
    EXPECT_THROW(with("bets", "{}").amounts("bets", 2), UnreadableReply);
    EXPECT_THROW(with("history", R"("1,2")").history("history"), UnreadableReply);
}

TEST(Reply, ElapsedSecondsAreCutAndMustLieWithinTheRound)
{
    // The seconds left are the round's 60 less the elapsed time cut to whole seconds, so "59.9"
    // becomes 59 and leaves 1.
    const auto left = [](const char* json) { return read_seconds_left(with("time", json), "time", 60); };
    EXPECT_EQ(left("0"), 60);
    EXPECT_EQ(left(R"("59.9")"), 1);
    // 60 is already outside the round, and -0.5 is refused before cutting could turn it into 0.
    for (const char* json : {"60", "-0.5", "null"})
        EXPECT_EQ(left(json), std::nullopt) << json;
}

} // namespace
} // namespace orvanto
