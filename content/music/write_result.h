// write_result.h -- what a module writer hands back: the file's bytes, or why it refused
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

struct write_result {
    std::vector<uint8_t> bytes;  // empty when `error` is set
    std::string error;
    bool ok() const { return error.empty(); }
};

} // namespace music
