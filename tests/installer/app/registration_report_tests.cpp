// The top layer's boxes that need no run of the program: the registration
// failure as the dialog reports it.
#include "installer_driver.h"
#include "registration_report.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace plugsetup;

namespace {

// Raises the failure's message box on a second thread, because the box holds its caller until
// answered, while the test thread finds it, reads it and presses OK.
struct ReportCase {
    HRESULT result;
    bool systemText;
};

TEST(Registration, ErrorsAreReportedWithTheSystemTextOrTheCode)
{
    // 0x8007007E wraps Win32 error 126, which has a system message; 0x8004DEAD is expected to have
    // none, so the box shows the code.
    const ReportCase cases[] = {{HRESULT(0x8007007E), true}, {HRESULT(0x8004DEAD), false}};
    for (const ReportCase &report : cases) {
        SCOPED_TRACE(report.result);
        std::thread reporter(ReportRegistrationError, nullptr, nullptr, report.result);
        HWND box = WaitForMessageBox(GetCurrentProcessId(), kWindowMs);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Narrow(WindowText(box)), "QTVN Player Installer V1.0");
        // Read before the press, which closes the box and lets the join return.
        std::string text = Narrow(MessageBoxText(box));
        PressButton(box, IDOK);
        reporter.join();
        if (report.systemText) {
            char expected[512] = "";
            FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(report.result), 0,
                           expected, sizeof expected, nullptr);
            EXPECT_EQ(text, expected);
            // Without this, a failed lookup would leave expected empty and match an empty box.
            EXPECT_NE(text, "");
        } else {
            EXPECT_EQ(text, "RegDll Error 0x8004dead ");
        }
    }
}

}  // namespace
