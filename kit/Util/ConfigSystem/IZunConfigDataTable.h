// Interface of a loadable config table.
#pragma once

#include <string>
#include <string_view>

namespace Tarnel {

class IZunConfigDataTable {
  public:
    virtual ~IZunConfigDataTable() = default;

    // Reads <assets>/<path>.csv, else the built-in text resource <assets>/<path>.txt.
    virtual void LoadFromAssetPath(const std::string& path) = 0;
    // Reads the given text asset's text; null means no asset. path only names the source in messages.
    virtual void LoadFromAssetBundle(const std::string* textAsset, const std::string& path) = 0;
    virtual void LoadFromString(std::string_view data) = 0;
    // Throws std::filesystem::filesystem_error when the file cannot be opened.
    virtual void LoadFromFilePath(const std::string& path) = 0;
    virtual bool HasData() const = 0;
};

}  // namespace Tarnel
