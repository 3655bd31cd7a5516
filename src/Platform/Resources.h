#pragma once

#include "Platform/Texture.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the app. A name is a path below the resource folder without its extension, such as
/// "TablePreview/Brand/emblem". Main thread only.
namespace burraco::Resources {

/// "../share/burraco" from the running program, unless `SetFolder` chose another.
QString Folder();
void SetFolder(const QString& folder);

/// The file of a resource, if it exists. `extension` includes its dot.
std::optional<QString> Find(std::string_view name, std::string_view extension);

/// The bytes of a resource file.
std::optional<std::string> LoadBytes(std::string_view name, std::string_view extension);
/// A ".txt" or ".json" resource.
std::optional<std::string> LoadText(std::string_view name);

/// A ".png" resource, or null. Cheap, and the same texture every time until `UnloadUnused` drops it.
TexturePtr LoadTexture(std::string_view name);
/// Forgets the textures that nothing else holds, which frees their memory.
void UnloadUnused();

} // namespace burraco::Resources
