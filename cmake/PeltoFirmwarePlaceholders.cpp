// Writes the stand-in firmware images that the build compiles into the program when no real images are supplied
// (PELTO_FIRMWARE_DIR empty). They have the layout the program reads (length, version and date bytes, HEX records,
// both line-end styles) but hold a deterministic filler and a plain placeholder marker, never real firmware.
//
// Usage: pelto_firmware_placeholders <output folder>
// Writes <output folder>/Firmwares/{cm.bin,imk.hex,imk.eep,idm.hex,idm.eep} and <output folder>/TQ5/firmware.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Also known to the program (FirmwareImage::placeholderMarker), which refuses to offer such an image to a device.
const std::string marker = "PELTO PLACEHOLDER FIRMWARE - NOT FOR DEVICES";
const std::size_t markerOffset = 0x40;

Bytes filler(std::size_t size, std::uint32_t seed)
{
    Bytes bytes(size);
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = std::uint8_t(state >> 24);
    }
    for (std::size_t i = 0; i < marker.size() && markerOffset + i < size; ++i) {
        bytes[markerOffset + i] = std::uint8_t(marker[i]);
    }
    return bytes;
}

// The version block: build, version byte (major high nibble, minor low nibble), date word low and high byte
// (year - 2000 in bits 15-9, month in bits 8-5, day in bits 4-0).
void putVersion(Bytes& bytes, std::size_t at, int major, int minor, int build, int day, int month, int year)
{
    const unsigned date = unsigned((year - 2000) << 9) | unsigned(month << 5) | unsigned(day);
    bytes[at] = std::uint8_t(build);
    bytes[at + 1] = std::uint8_t((major << 4) | minor);
    bytes[at + 2] = std::uint8_t(date & 0xFF);
    bytes[at + 3] = std::uint8_t(date >> 8);
}

std::string hexRecord(unsigned address, unsigned type, const std::uint8_t* data, std::size_t count)
{
    std::vector<std::uint8_t> fields
        = { std::uint8_t(count), std::uint8_t(address >> 8), std::uint8_t(address), std::uint8_t(type) };
    fields.insert(fields.end(), data, data + count);
    unsigned sum = 0;
    for (const std::uint8_t b : fields) {
        sum += b;
    }
    fields.push_back(std::uint8_t(0x100 - (sum & 0xFF)));
    std::string line = ":";
    char digits[3];
    for (const std::uint8_t b : fields) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        line += digits;
    }
    return line;
}

std::string toHex(const Bytes& bytes, const std::string& lineEnd)
{
    std::string text = hexRecord(0, 4, std::vector<std::uint8_t> { 0, 0 }.data(), 2) + lineEnd;
    for (std::size_t address = 0; address < bytes.size(); address += 16) {
        const std::size_t count = std::min<std::size_t>(16, bytes.size() - address);
        text += hexRecord(unsigned(address), 0, bytes.data() + address, count) + lineEnd;
    }
    text += hexRecord(0, 1, nullptr, 0) + lineEnd;
    return text;
}

// A module program image of `used` bytes: its last six bytes are the version block and the free word for the CRC.
Bytes moduleProgram(std::size_t used, std::uint32_t seed, int major, int minor, int build, int day, int month, int year)
{
    Bytes bytes = filler(used, seed);
    putVersion(bytes, used - 6, major, minor, build, day, month, year);
    bytes[used - 2] = 0;
    bytes[used - 1] = 0;
    return bytes;
}

bool write(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    return bool(out);
}

bool write(const std::filesystem::path& path, const Bytes& bytes)
{
    return write(path, std::string(bytes.begin(), bytes.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    const std::filesystem::path firmwares = root / "Firmwares";
    bool ok = true;

    // Control module: 0x78000 bytes (flash sectors 1 to 5), version 1.5.1 of 2.6.2022 at bytes 456 to 459.
    Bytes cm = filler(0x78000, 0x2545F491u);
    putVersion(cm, 456, 1, 5, 1, 2, 6, 2022);
    ok = write(firmwares / "cm.bin", cm) && ok;

    // KNX module: 28672 bytes used, version 1.1.9 of 3.6.2022; CR LF line ends.
    ok = write(firmwares / "imk.hex", toHex(moduleProgram(0x7000, 0x9E3779B9u, 1, 1, 9, 3, 6, 2022), "\r\n")) && ok;
    ok = write(firmwares / "imk.eep", toHex(filler(256, 0x85EBCA6Bu), "\r\n")) && ok;

    // Intelligent drive module: 28672 bytes used, version 1.1.3 of 26.8.2021; LF line ends.
    ok = write(firmwares / "idm.hex", toHex(moduleProgram(0x7000, 0xC2B2AE35u, 1, 1, 3, 26, 8, 2021), "\n")) && ok;
    ok = write(firmwares / "idm.eep", toHex(filler(120, 0x27D4EB2Fu), "\n")) && ok;

    // TQ5: 101091 bytes, version 2.1.3 of 1.3.2022 at byte 304 (not an ELF file, so not at 356).
    Bytes tq5 = filler(101091, 0x165667B1u);
    tq5[1] = 'P';
    putVersion(tq5, 304, 2, 1, 3, 1, 3, 2022);
    ok = write(root / "TQ5" / "firmware", tq5) && ok;

    if (!ok) {
        std::fprintf(stderr, "could not write the placeholder firmware images into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
