/*
 * Holds an event report that does nothing and a formatter for parameter names.
 */
#include "ads/FirebaseAnalyticsController.h"

#include <algorithm>
#include <cctype>
#include <regex>

void FirebaseAnalyticsController::ReportExampleEvent(int /*exampleParam1*/, const std::string& /*exampleParam2*/) {}

std::string FirebaseAnalyticsController::FormatParameter(const std::string& text) {
    // A whole run of disallowed characters becomes one underscore, so "Level 3 - Boss" ends as
    // "level_3_boss". The pattern is compiled once.
    static const std::regex disallowed("[^A-Za-z0-9_]+");
    std::string result = std::regex_replace(text, disallowed, "_");
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}
