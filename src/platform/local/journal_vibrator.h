// Stands in for a vibrator on a machine that has none, by noting each request in the journal.
#pragma once

#include "platform/vibrator.h"

namespace platform {

class JournalVibrator final : public Vibrator {
public:
    void Vibrate() override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(std::span<const int64_t> pattern, int repeat) override;
    void Cancel() override;
};

}  // namespace platform
