#pragma once
// Analytics event helpers, kept for projects that report through Firebase; inert in this build.
#include <string>

class FirebaseAnalyticsController {
public:
    static void ReportExampleEvent(int exampleParam1, const std::string& exampleParam2);

private:
    // Event parameter names allow lower-case letters, digits and underscores only.
    static std::string FormatParameter(const std::string& text);
};
