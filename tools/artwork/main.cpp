/*
 * Draws the catalogue's pictures to PNG files, or lists or streams the actors' takes instead. Run
 * reads the command line and hands the wanted folders one by one to Publish, which shares a
 * folder's pictures among worker threads and then writes its marker if it has one. Failures are
 * thrown as exceptions, carried from the workers to the main thread by their futures, and end in
 * main as a message and a failing exit status.
 */
#include "Actors/Actors.h"
#include "Catalogue.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <thread>

namespace burraco::artwork {
namespace {

/// Qt's scale for PNG runs backwards: this is zlib level 3, a third of the default's time for a tenth more bytes.
constexpr int PngQuality = 65;

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
// leaves an existing picture as it was.
void Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

/// Draws and writes one picture, and gives its line of a pack marker.
QByteArray Publish(const Picture& picture, const QDir& directory) {
    QBuffer png;
    if (!picture.draw().save(&png, "PNG", PngQuality)) {
        throw std::runtime_error("Cannot encode " + picture.name.toStdString());
    }
    Write(directory.filePath(picture.name + ".png"), png.data());
    if (picture.halfCopy) {
        // From the file as the app reads it, halved as the app would halve it.
        const QImage read = QImage::fromData(png.data(), "PNG");
        QBuffer half;
        // The shift rounds down: a side of 385 becomes 192.
        if (!read.scaled(read.width() >> 1, read.height() >> 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .save(&half, "PNG", PngQuality)) {
            throw std::runtime_error("Cannot encode half of " + picture.name.toStdString());
        }
        Write(directory.filePath(picture.name + ".half.png"), half.data());
    }
    // The hash is of the full-size file's bytes, so a different PNG compression changes it even
    // when the pixels are the same. The half copy is not covered.
    return picture.name.toUtf8() + '|' + QCryptographicHash::hash(png.data(), QCryptographicHash::Sha256).toHex();
}

// `jobs` must be at least 1, or nothing is drawn; Run passes 2 or more, even where the core count
// is reported as 0.
void Publish(const Folder& folder, const QDir& root, unsigned jobs) {
    root.mkpath(folder.path);
    std::vector<QByteArray> lines(folder.pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&, path = root.filePath(folder.path)] {
        const QDir directory(path);
        // The atomic counter gives an index to one worker only. Results go to distinct elements of
        // a vector that is never resized, so they need no lock and keep the catalogue's order
        // whichever picture finishes first.
        for (std::size_t i = next++; i < lines.size(); i = next++) lines[i] = Publish(folder.pictures[i], directory);
    };
    // Declared after `lines` and `next` so that it is destroyed before them. If a get() below
    // throws, the remaining futures wait for their threads, which still use both.
    std::vector<std::future<void>> workers;
    while (workers.size() < jobs) workers.push_back(std::async(std::launch::async, work));
    for (auto& worker : workers) worker.get();

    if (folder.markedDeck.isEmpty()) return;
    // Built only after the workers have succeeded, so a failed picture stops the run before a new
    // marker is written.
    QByteArray marker = "corvel-deck-pack-v1\n" + folder.markedDeck.toUtf8() + '\n';
    for (const QByteArray& line : lines) marker += line + '\n';
    Write(root.filePath(folder.path + "/pack-ready.txt"), marker);
}

void ListTakes() {
    for (const Take& take : Takes()) std::cout << take.name << '\n';
}

void StreamTake(const std::string& name) {
    const auto take = std::ranges::find(Takes(), name, &Take::name);
    if (take == Takes().end()) throw std::runtime_error("There is no take " + name);
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    for (int frame = 0; frame < take->frames; ++frame) {
        // A PPM picture carries its own header and size, so a reader can split the frames, which
        // follow one another without separators.
        if (!DrawPackedFrame(*take, frame).save(&output, "PPM")) throw std::runtime_error("Cannot write a frame");
    }
}

void Run(const QGuiApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the cards, the room, the brand and the actors.");
    parser.addHelpOption();
    parser.addPositionalArgument("directory", "Where the pictures go.");
    parser.addPositionalArgument("folders", "Draw only these, such as Brand or Decks/olimpo.", "[folders...]");
    parser.addOptions({{"list-takes", "Names the actors' takes."},
                       {"take", "Writes a take's frames to the standard output as PPM pictures.", "name"}});
    // Prints help or a parsing error and ends the process itself, so the lines below see only
    // well-formed options.
    parser.process(application);
    if (parser.isSet("list-takes")) return ListTakes();
    if (parser.isSet("take")) return StreamTake(parser.value("take").toStdString());

    QStringList wanted = parser.positionalArguments();
    if (wanted.isEmpty()) parser.showHelp(EXIT_FAILURE);

    // Taking the directory off the list leaves the folder names; an empty rest means the whole
    // catalogue. showHelp above ends the process, so there is an item to take.
    const QDir root(QDir(wanted.takeFirst()).absolutePath());
    // Half the cores: the compiler is using the rest.
    const unsigned jobs = std::max(2u, std::thread::hardware_concurrency() / 2);
    for (const Folder& folder : Catalogue()) {
        if (wanted.isEmpty() || wanted.contains(folder.path)) Publish(folder, root, jobs);
    }
}

} // namespace
} // namespace burraco::artwork

int main(int argc, char** argv) try {
    // Reading fonts needs an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable must be set before
    // it.
    const QGuiApplication application(argc, argv);
    burraco::artwork::Run(application);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
