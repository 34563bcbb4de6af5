/*
 * Turns each vibration request into one journal entry of the same kind, with durations and repeat
 * as its detail.
 */
#include "platform/local/journal_vibrator.h"

namespace platform {

using engine::EntryKind;
using engine::Record;
using engine::Text;

void JournalVibrator::Vibrate() {
    Record(EntryKind::Vibrate, "vibrate");
}

void JournalVibrator::Vibrate(int64_t milliseconds) {
    Record(EntryKind::Vibrate, "vibrate", Text(milliseconds));
}

void JournalVibrator::Vibrate(std::span<const int64_t> pattern, int repeat) {
    std::string text;
    // A pattern of 100 and 50 with repeat -1 is noted as "100 50 repeat -1".
    for (const int64_t milliseconds : pattern) text += Text(milliseconds, ' ');
    Record(EntryKind::Vibrate, "vibrate", Text(text, "repeat ", repeat));
}

void JournalVibrator::Cancel() {
    Record(EntryKind::Vibrate, "cancel");
}

}  // namespace platform
