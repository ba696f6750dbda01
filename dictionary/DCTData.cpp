/*
 * Gives dictionary bytes one interface over two sources, a string in memory and a file. Both
 * classes serve ReadAt through CopyOut when the bytes can be addressed directly; a file without a
 * mapping falls back to the reads of TMappedFile. The two functions at the end hide the classes,
 * so callers hold only a TDCTData.
 */
#include "dictionary/DCTData.h"

#include "dictionary/MappedFile.h"

#include <algorithm>
#include <cstring>

namespace {

std::size_t CopyOut(const std::uint8_t* data, std::int64_t size, std::int64_t offset,
                    std::uint8_t* buffer, std::size_t length) {
    // Past this test size - offset is positive, so the cast below cannot wrap. With 100 bytes,
    // offset 90 and length 32 copies 10, and offset 100 copies none.
    if (offset < 0 || offset >= size)
        return 0;
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(length), size - offset));
    std::memcpy(buffer, data + offset, count);
    return count;
}

class TMemoryData : public TDCTData {
public:
    explicit TMemoryData(std::string bytes) : FBytes(std::move(bytes)) {}
    std::int64_t Size() const override { return static_cast<std::int64_t>(FBytes.size()); }
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) override {
        return CopyOut(Bytes(), Size(), offset, buffer, length);
    }
    // The pointer stays good as long as this object lives, as FBytes is not changed after
    // construction.
    const std::uint8_t* Bytes() const override {
        return reinterpret_cast<const std::uint8_t*>(FBytes.data());
    }

private:
    std::string FBytes;
};

class TFileData : public TDCTData {
public:
    explicit TFileData(std::string_view fileName) : FFile(fileName) {}
    std::int64_t Size() const override { return FFile.Size(); }
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) override {
        if (FFile.Bytes())
            return CopyOut(FFile.Bytes(), FFile.Size(), offset, buffer, length);
        return FFile.ReadAt(offset, buffer, length);
    }
    const std::uint8_t* Bytes() const override { return FFile.Bytes(); }

private:
    TMappedFile FFile;
};

} // namespace

std::unique_ptr<TDCTData> OpenDCTData(std::string_view fileName) {
    // A dictionary is mapped, not read whole: it keeps no size limit.
    return std::make_unique<TFileData>(fileName);
}

std::unique_ptr<TDCTData> DCTDataFromBytes(std::string bytes) {
    return std::make_unique<TMemoryData>(std::move(bytes));
}
