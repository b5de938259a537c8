/*
 * Holds the six file types in one Set, made on the heap by initialize and kept until exit. Every
 * accessor goes through member, which turns a pointer to a Set member into that member's address,
 * or gives null while no Set exists. allFileTypes gives a static empty list instead. Each type is
 * built by described, which marks it imported, leaves its MIME type empty and gives it the same
 * general kinds.
 */
#include "core/filetypes.h"

#include <memory>

namespace filetypes {
namespace {

FileType described(const QString& name, const QString& extensions, const QString& macType,
                   const QString& macCreator) {
    return FileType{
        name, extensions, macType, macCreator, QString(), true, QStringLiteral(", public.data")};
}

struct Set {
    FileType text = described(
        QStringLiteral("text/plain"),
        QStringLiteral(
            ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt"),
        QStringLiteral("TEXT"), QStringLiteral("????"));
    FileType tekla =
        described(QStringLiteral("tekla"), QStringLiteral(".tek"), QStringLiteral("TEKLA"), {});
    FileType sgf =
        described(QStringLiteral("sgf"), QStringLiteral(".sgf"), QStringLiteral("SGF"), {});
    FileType gos =
        described(QStringLiteral("gos"), QStringLiteral(".gos"), QStringLiteral("GOS"), {});
    FileType vornu = described(QStringLiteral("vornu"), QStringLiteral(".vornu"),
                               QStringLiteral("VORNU"), QStringLiteral("VIRUDE"));
    FileType raaka =
        described(QStringLiteral("raaka"), QStringLiteral(".txt"), QStringLiteral("RAAKA"), {});
    // These are pointers into the same Set. They stay valid because the Set is never moved or
    // replaced once it is made.
    QList<const FileType*> all{&text, &tekla, &sgf, &gos, &vornu, &raaka};
};

std::unique_ptr<const Set>& theSet() {
    static std::unique_ptr<const Set> set;
    return set;
}

template <class Member> const FileType* member(Member member) {
    const Set* set = theSet().get();
    return set ? &(set->*member) : nullptr;
}

} // namespace

void initialize() {
    // A second call finds the Set already there and keeps it, so pointers already handed out stay
    // valid.
    if (!theSet())
        theSet() = std::make_unique<const Set>();
}

const FileType* Text() {
    return member(&Set::text);
}

const FileType* Tekla() {
    return member(&Set::tekla);
}

const FileType* Sgf() {
    return member(&Set::sgf);
}

const FileType* Gos() {
    return member(&Set::gos);
}

const FileType* VornU() {
    return member(&Set::vornu);
}

const FileType* Raaka() {
    return member(&Set::raaka);
}

const QList<const FileType*>& allFileTypes() {
    static const QList<const FileType*> none;
    const Set* set = theSet().get();
    return set ? set->all : none;
}

} // namespace filetypes
