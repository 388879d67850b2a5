// The uninstall's thirteen steps as seen on the dialog's progress bar.
#pragma once

namespace plugsetup {

constexpr int kUninstallSteps = 13;
// The bar's upper end, as the install worker set its range.
constexpr int kBarEnd = 100;

constexpr int BarPosition(int stepCount)
{
    return stepCount * 100 / kUninstallSteps;
}

}  // namespace plugsetup
