/*
 * Reads and writes whole numbers byte by byte with shifts, so the result does not depend on the
 * byte order of the machine. The `put` functions overwrite bytes within a string that is already
 * long enough, and the `to` functions make such a string first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qn {

// Unsigned numbers of up to eight bytes as files hold them. The caller has checked that the bytes are there.

inline std::uint64_t littleEndian(std::string_view bytes, std::size_t offset, int size) {
    std::uint64_t number = 0;
    // Starts at the last byte, the most significant: 0x34 0x12 gives 0x12, then 0x1234.
    for (int i = size; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

inline std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, int size) {
    std::uint64_t number = 0;
    for (int i = 0; i < size; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

// Only the low `size` bytes are written; higher ones are lost without notice.
inline void putLittleEndian(std::string& bytes, std::size_t offset, int size, std::uint64_t number) {
    for (int i = 0; i < size; ++i, number >>= 8)
        bytes[offset + i] = static_cast<char>(number);
}

inline void putBigEndian(std::string& bytes, std::size_t offset, int size, std::uint64_t number) {
    for (int i = size; i-- > 0; number >>= 8)
        bytes[offset + i] = static_cast<char>(number);
}

inline std::string toLittleEndian(std::uint64_t number, int size) {
    std::string bytes(size, '\0');
    putLittleEndian(bytes, 0, size, number);
    return bytes;
}

inline std::string toBigEndian(std::uint64_t number, int size) {
    std::string bytes(size, '\0');
    putBigEndian(bytes, 0, size, number);
    return bytes;
}

} // namespace qn
