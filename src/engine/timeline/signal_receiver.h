// Turns the signals of a timeline's markers into calls that content lists, one list for each signal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/scene/component.h"

namespace engine {

class SignalReceiver final : public Component {
public:
    // Invokes the calls for that signal; a signal without a reaction is a logged warning.
    void React(std::string_view signal);
    bool HasReaction(std::string_view signal) const;

    void Describe(FieldTable& table) override;

private:
    struct Reaction {
        std::string signal;
        Listeners calls;

        void Describe(FieldTable& table);
    };

    std::vector<Reaction> reactions_;
};

}  // namespace engine
