// AudioClip: reading WAV and OGG headers, the clip cache.
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Turns WAV and OGG data into clips whose format and length are known before any decoding. Load
// looks in a cache by the requested name, then finds the asset: a WAV that its first bytes can
// describe becomes a clip holding just its path, and other files are read whole and go through
// FromBytes. FromSamples builds a WAV image in memory and takes that same route. Each clip gets
// its id from one shared counter, and the destructor passes that id to detail::ForgetClip.
struct Format {
    int frequency = 0;
    int channels = 0;
    float length = 0;
};

// Little-endian: the loop starts at the highest byte, so 44 AC 00 00 gives 0xAC44 = 44100. The
// cast to unsigned char keeps a byte above 0x7F from sign-extending over the upper bits. The
// caller must know that at + 3 is inside `b`.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

// `b` is the file or its first bytes, `fileSize` the whole file's size; with only the first bytes
// the chunks past them are not read (a format chunk there is not found: the caller reads it all).
std::optional<Format> ReadWav(const std::string& b, uint64_t fileSize) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Format f;
    int blockAlign = 0;
    std::optional<uint64_t> dataSize;
    // Chunks follow the 12-byte RIFF header, each with a 4-byte tag and a 4-byte size. Since at +
    // 8 stays within `b`, and `b` is no longer than the file, the subtraction from fileSize below
    // cannot wrap.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            // The chunk's content starts at at + 8 with the format tag, which is not looked at;
            // channels, rate and block align then sit at +10, +12 and +20.
            f.channels = U16(b, at + 10);
            f.frequency = static_cast<int>(U32(b, at + 12));
            blockAlign = U16(b, at + 20);
        } else if (b.compare(at, 4, "data") == 0) {
            // A truncated data chunk plays what is there.
            dataSize = std::min<uint64_t>(size, fileSize - (at + 8));
        }
        // RIFF pads chunks to an even size: one of 5 bytes moves `at` by 8 + 5 + 1 = 14. With only
        // the head loaded, a long data chunk carries `at` past the end and stops the loop.
        at += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    // A zero block align or rate would be a divisor below, so such a header is rejected here.
    if (!dataSize || f.frequency <= 0 || f.channels <= 0 || blockAlign <= 0) return std::nullopt;
    // The integer division counts whole frames and drops a partial one: 176400 bytes with block
    // align 4 are 44100 frames, which is 1 second at 44100 Hz.
    f.length = static_cast<float>(static_cast<double>(*dataSize / blockAlign) / f.frequency);
    return f;
}

// Ogg Vorbis: rate and channels from the identification header, length from the last page's granule.
std::optional<Format> ReadOgg(const std::string& b) {
    if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return std::nullopt;
    size_t id = b.find("\x01vorbis", 0, 7);
    // The 7-byte marker and a 4-byte version come before the channel count at +11; the rate ends
    // at +15, hence the 16 bytes required.
    if (id == std::string::npos || id + 16 > b.size()) return std::nullopt;
    Format f;
    f.channels = static_cast<unsigned char>(b[id + 11]);
    f.frequency = static_cast<int>(U32(b, id + 12));
    // A Vorbis page's granule position counts the samples per channel up to the end of that page,
    // so the last page gives the total.
    size_t last = b.rfind("OggS");
    if (f.frequency <= 0 || f.channels <= 0 || last == std::string::npos || last + 14 > b.size())
        return std::nullopt;
    uint64_t granule = static_cast<uint64_t>(U32(b, last + 10)) << 32 | U32(b, last + 6);
    f.length = static_cast<float>(static_cast<double>(granule) / f.frequency);
    return f;
}

// A file's first bytes (enough for a WAV header) and its size.
struct Head {
    std::string bytes;
    uint64_t fileSize = 0;
};
// Opens at the end so that tellg gives the size. Any failure returns nothing, and Load then tries
// to read the whole file instead.
std::optional<Head> HeadOf(const std::filesystem::path& path) {
    constexpr std::streamsize kHead = 4096;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    Head h;
    h.fileSize = static_cast<uint64_t>(size);
    // A file shorter than the limit shrinks the buffer to its size; asking for more bytes than
    // exist would make the read fail.
    h.bytes.resize(static_cast<size_t>(std::min<std::streamoff>(size, kHead)));
    in.seekg(0);
    if (!in.read(h.bytes.data(), static_cast<std::streamsize>(h.bytes.size()))) return std::nullopt;
    return h;
}

// Allocated once and not freed at exit, so cached clips do not run their destructors, which call
// into the audio code, during static destruction.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<AudioClip>>;
    return *cache;
}

// Starts at 1, so no finished clip has the 0 that id_ is initialised with.
std::atomic<uint64_t> nextId{1};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    std::optional<Format> f = ReadWav(bytes, bytes.size());
    if (!f) f = ReadOgg(bytes);
    if (!f) {
        Debug::LogError("Audio clip is not a WAV or OGG file: " + name);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    clip->frequency_ = f->frequency;
    clip->channels_ = f->channels;
    clip->length_ = f->length;
    clip->id_ = nextId++;
    return clip;
}

// Writes a 44-byte PCM WAV header and then the samples, so the clip has file bytes like a loaded
// one. Empty samples give a valid clip of length 0.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<int16_t>& samples,
                                                  int frequency, int channels) {
    if (frequency <= 0 || channels < 1 || channels > 2) {
        Debug::LogError("Audio clip has a bad format: " + name);
        return nullptr;
    }
    std::string b;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    b += "RIFF";
    // The RIFF size counts what follows its own field: 36 more header bytes and the samples.
    put32(36 + data);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(frequency));
    // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4. ReadWav
    // derives the length from the second.
    put32(static_cast<uint32_t>(frequency * channels * 2));
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    b += "data";
    put32(data);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is written as FE FF.
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return FromBytes(std::move(name), std::move(b));
}

// The key is the name as given, so "a" and "a.wav" are cached as separate clips even when they
// find the same file. Failures are not cached; a later call searches again.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    std::string key(name);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::vector<std::string> exts{"", ".wav", ".ogg"};
    auto path = Assets::Find(name, exts);
    if (!path && !key.empty()) path = Assets::Find("sound/" + key, exts);
    if (!path) {
        Debug::LogError("Asset not found: " + key + " (audio clip)");
        return nullptr;
    }
    std::string stem = path->stem().string();
    // A WAV file's format and length come from its header; the samples wait until a backend asks.
    if (auto head = HeadOf(*path)) {
        if (auto f = ReadWav(head->bytes, head->fileSize)) {
            std::shared_ptr<AudioClip> clip(new AudioClip);
            clip->name_ = std::move(stem);
            clip->unreadPath_ = path->string();
            clip->frequency_ = f->frequency;
            clip->channels_ = f->channels;
            clip->length_ = f->length;
            clip->id_ = nextId++;
            cache[key] = clip;
            return clip;
        }
    }
    std::optional<std::string> bytes = Assets::ReadFileBytes(*path);
    if (!bytes) {
        Debug::LogError("Asset not found: " + key + " (audio clip)");
        return nullptr;
    }
    auto clip = FromBytes(stem, std::move(*bytes));
    if (clip) cache[key] = clip;
    return clip;
}

// The path is cleared even when the read fails, so later calls return the empty bytes without
// another attempt or another error line.
const std::string& AudioClip::bytes() const {
    if (!unreadPath_.empty()) {
        std::optional<std::string> read = Assets::ReadFileBytes(unreadPath_);
        if (read)
            bytes_ = std::move(*read);
        else
            Debug::LogError("Audio clip " + name_ + ": cannot read " + unreadPath_);
        unreadPath_.clear();
    }
    return bytes_;
}

// Drops only the cache's references. Clips held elsewhere live on, and a later Load of the same
// name makes a new clip with a new id.
void AudioClip::ClearCache() {
    Cache().clear();
}

AudioClip::~AudioClip() {
    detail::ForgetClip(id_);
}

}  // namespace engine
