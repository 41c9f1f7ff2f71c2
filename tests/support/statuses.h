// Status values for the calls whose reply is taken on true, the number 1 or the text "1", and on nothing else.
#pragma once

#include <QByteArray>

#include <vector>

namespace orvanto {

struct StatusCase {
    const char* json;
    bool taken;
};

// Most of those refused read as 1 by their number, or are true by their truth, so that a looser test would take them.
inline const std::vector<StatusCase> loose_true_statuses{
    {"true", true},      {"1", true},        {"1.0", true},       {R"("1")", true},
    {R"("1.0")", false}, {R"(" 1")", false}, {R"("1e0")", false}, {R"("true")", false},
    {R"("yes")", false}, {"2", false},       {R"("0")", false},   {"false", false},
};

// A reply's JSON object with `status` first and then `fields`, such as R"("credit":5)".
inline QByteArray with_status(const char* status, const char* fields)
{
    return QByteArray(R"({"status":)") + status + ',' + fields + '}';
}

} // namespace orvanto
