#include "app/launcharguments.h"

#include <QDir>
#include <QFileInfo>

#include <array>

#include <unistd.h>

namespace launcharguments {

namespace {

// The toolkit's options that take the next argument as their value.
constexpr std::array valueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
    "qmljsdebugger", "display", "name", "visual",
};
// The toolkit's options that stand alone.
constexpr std::array flagOptions = {
    "reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb", "dograb",
};
// The toolkit's options that carry their value after "=".
constexpr std::array joinedOptions = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its leading "-" or "--"; empty for an argument that is no option.
QStringView optionName(const QString& argument) {
    if (argument.size() < 2 || argument.front() != u'-')
        return {};
    return QStringView(argument).sliced(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

template <std::size_t size>
bool isOneOf(QStringView name, const std::array<const char*, size>& options) {
    for (const char* option : options) {
        if (name == QLatin1String(option))
            return true;
    }
    return false;
}

bool startsWithOneOf(QStringView name, const std::array<const char*, 3>& options) {
    for (const char* option : options) {
        if (name.startsWith(QLatin1String(option)))
            return true;
    }
    return false;
}

// The paths by which a process names its own descriptors, each with what it stands for in
// "/proc/<process>/".
struct OwnDescriptorPath {
    const char* prefix;
    const char* inProcess;
};
constexpr std::array ownDescriptorPaths = {
    OwnDescriptorPath{"/dev/fd/", "fd/"},          OwnDescriptorPath{"/dev/stdin", "fd/0"},
    OwnDescriptorPath{"/dev/stdout", "fd/1"},      OwnDescriptorPath{"/dev/stderr", "fd/2"},
    OwnDescriptorPath{"/proc/self/", ""},          OwnDescriptorPath{"/proc/thread-self/", ""},
};

// `path` (absolute and clean) as it means the same in every process.
QString meaningAnywhere(const QString& path) {
    for (const OwnDescriptorPath& own : ownDescriptorPaths) {
        const QLatin1String prefix(own.prefix);
        if (!path.startsWith(prefix))
            continue;
        const bool whole = !prefix.endsWith(u'/');
        if (whole && path.size() != prefix.size())
            continue;
        const QString reached = QFileInfo(path).canonicalFilePath();
        if (!reached.isEmpty())
            return reached;
        return QStringLiteral("/proc/%1/%2%3")
            .arg(getpid())
            .arg(QLatin1String(own.inProcess), path.sliced(prefix.size()));
    }
    return path;
}

} // namespace

QStringList documents(const QStringList& arguments) {
    QStringList paths;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments.at(at);
        const QStringView option = optionName(argument);
        if (isOneOf(option, valueOptions)) {
            ++at;
            continue;
        }
        if (isOneOf(option, flagOptions) || startsWithOneOf(option, joinedOptions))
            continue;
        if (argument.isEmpty())
            continue;
        paths << meaningAnywhere(QFileInfo(argument).absoluteFilePath());
    }
    return paths;
}

QStringList documents(int argc, char** argv) {
    QStringList arguments;
    for (int at = 0; at < argc; ++at)
        arguments << QString::fromLocal8Bit(argv[at]);
    return documents(arguments);
}

} // namespace launcharguments
