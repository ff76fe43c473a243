#include "image_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace workbench {

namespace {

uint32_t Crc32(const unsigned char *data, size_t size, uint32_t crc = 0) {
    static uint32_t table[256];
    if (!table[1]) {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    }
    crc = ~crc;
    for (size_t i = 0; i < size; i++)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(std::string &out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void PutLittle(std::string &out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutChunk(std::string &out, const char *type, const std::string &data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutBig32(out, Crc32(reinterpret_cast<const unsigned char *>(body.data()), body.size()));
}

// A zlib stream of stored deflate blocks.
std::string StoredZlib(const std::string &raw) {
    std::string out("\x78\x01", 2);
    uint32_t a = 1;
    uint32_t b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    size_t pos = 0;
    do {
        const size_t size = std::min<size_t>(raw.size() - pos, 65535);
        const bool last = pos + size == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        PutLittle(out, static_cast<uint32_t>(size), 2);
        PutLittle(out, static_cast<uint32_t>(~size & 0xFFFF), 2);
        out.append(raw, pos, size);
        pos += size;
    } while (pos < raw.size());
    PutBig32(out, (b << 16) | a);
    return out;
}

}

std::string EncodePng(const Image &image) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBig32(header, static_cast<uint32_t>(image.width));
    PutBig32(header, static_cast<uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);    // 8 bits, RGB, no interlace
    PutChunk(out, "IHDR", header);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    std::string raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; y++) {
        raw += '\0';    // filter: none
        raw.append(reinterpret_cast<const char *>(image.rgb.data()) + y * stride, stride);
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", std::string());
    return out;
}

std::string EncodeBmp(const Image &image) {
    const uint32_t stride = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    const uint32_t pixels = stride * image.height;
    std::string out = "BM";
    PutLittle(out, 54 + pixels, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 54, 4);
    PutLittle(out, 40, 4);
    PutLittle(out, image.width, 4);
    PutLittle(out, image.height, 4);    // bottom row first
    PutLittle(out, 1, 2);
    PutLittle(out, 24, 2);
    for (int i = 0; i < 6; i++)
        PutLittle(out, 0, 4);
    for (int y = image.height - 1; y >= 0; y--) {
        const unsigned char *row = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
        for (int x = 0; x < image.width; x++) {
            out += static_cast<char>(row[x * 3 + 2]);
            out += static_cast<char>(row[x * 3 + 1]);
            out += static_cast<char>(row[x * 3]);
        }
        out.append(stride - image.width * 3, '\0');
    }
    return out;
}

bool WriteImageFile(const std::string &path, const Image &image, std::string &error) {
    const size_t dot = path.find_last_of('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
    const bool bmp = lstrcmpiA(extension.c_str(), ".bmp") == 0;
    const std::string bytes = bmp ? EncodeBmp(image) : EncodePng(image);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok = file != INVALID_HANDLE_VALUE &&
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!ok)
        error = "Не удалось записать снимок окна в " + path;
    return ok;
}

}
