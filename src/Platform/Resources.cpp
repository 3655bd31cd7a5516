/*
 * Finds the app's files below one folder and reads them as bytes, text or textures. The folder and
 * the texture cache share one state, created at first use, and every lookup goes through `Find`,
 * so a missing file gives an empty result.
 */
#include "Platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace burraco::Resources {
namespace {

struct State {
    // A program at "/usr/bin/app", with links resolved, gives "/usr/share/burraco".
    QString folder = QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/../share/burraco");
    std::map<std::string, TexturePtr, std::less<>> textures;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

QString Folder() {
    return Shared().folder;
}

void SetFolder(const QString& folder) {
    // Cached textures go too, since their names now mean files in another folder.
    Shared() = State{folder, {}};
}

std::optional<QString> Find(std::string_view name, std::string_view extension) {
    const QString path = Folder() + '/' + QString::fromStdString(std::string(name).append(extension));
    return QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
}

std::optional<std::string> LoadBytes(std::string_view name, std::string_view extension) {
    const auto path = Find(name, extension);
    if (!path) return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

std::optional<std::string> LoadText(std::string_view name) {
    auto text = LoadBytes(name, ".txt");
    return text ? text : LoadBytes(name, ".json");
}

TexturePtr LoadTexture(std::string_view name) {
    auto& textures = Shared().textures;
    if (const auto cached = textures.find(name); cached != textures.end()) return cached->second;
    const auto path = Find(name, ".png");
    auto texture = path ? Texture::FromFile(*path) : nullptr;
    // A failure is not cached, so the next call looks for the file again.
    if (texture) textures.emplace(name, texture);
    return texture;
}

void UnloadUnused() {
    // A count of one means that only this cache holds the texture.
    std::erase_if(Shared().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace burraco::Resources
