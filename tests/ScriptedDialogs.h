#pragma once

#include "controls/FileDialogs.h"

#include <optional>
#include <vector>

/** File dialogs that record what they are asked and answer with a file or cancel. */
struct ScriptedDialogs final : kestova::FileDialogs
{
    std::optional<juce::File> choose (const kestova::FileDialogRequest& request) override
    {
        requests.push_back (request);
        return answer;
    }

    std::vector<kestova::FileDialogRequest> requests;
    std::optional<juce::File> answer;
};
