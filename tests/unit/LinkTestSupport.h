#pragma once

#include "link/MidiOutputPort.h"
#include "link/SysExProtocol.h"

#include <initializer_list>
#include <memory>
#include <vector>

/** A message written as a list of byte values. */
inline kestova::SysExMessage bytesOf (std::initializer_list<int> values)
{
    kestova::SysExMessage message;
    for (int value : values)
        message.push_back ((uint8_t) value);
    return message;
}

/** An output port that keeps what it is given; the log outlives the port. */
struct RecordingPort final : kestova::MidiOutputPort
{
    explicit RecordingPort (std::shared_ptr<std::vector<kestova::SysExMessage>> target) : log (std::move (target)) {}

    void sendSysEx (const uint8_t* bytes, int size) override { log->emplace_back (bytes, bytes + size); }

    std::shared_ptr<std::vector<kestova::SysExMessage>> log;
};
