// byte_writer.h -- little-endian byte building for the module writers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace music {

// Appends little-endian integers and fixed-width text to a growing buffer; `patch_u32` fills in
// offsets that are known only after later parts have been written.
class byte_writer {
public:
    std::size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t> &bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

    void put_u8(unsigned v) { bytes_.push_back(static_cast<uint8_t>(v & 0xFF)); }
    void put_s8(int v) { put_u8(static_cast<unsigned>(v) & 0xFF); }
    void put_u16(unsigned v)
    {
        put_u8(v);
        put_u8(v >> 8);
    }
    void put_u32(uint32_t v)
    {
        put_u16(v & 0xFFFF);
        put_u16(v >> 16);
    }
    // Writes exactly `width` bytes: the text, cut or padded with `pad`.
    void put_text(std::string_view text, std::size_t width, uint8_t pad = 0)
    {
        for (std::size_t i = 0; i < width; ++i)
            put_u8(i < text.size() ? static_cast<uint8_t>(text[i]) : pad);
    }
    void put_zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void put_bytes(const std::vector<uint8_t> &more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    void patch_u32(std::size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void patch_u16(std::size_t at, unsigned v)
    {
        bytes_[at] = static_cast<uint8_t>(v);
        bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
    }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace music
