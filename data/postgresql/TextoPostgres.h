#pragma once

#include <QString>
#include <QStringList>

// A statement's text as PostgreSQL takes it: the program writes ":NAME" parameters (SQLite's
// way, and Qt's), the server wants $1, $2... A name used twice is the same parameter both times.
struct TextoPostgres {
    QString texto;
    QStringList parametros; // names with their colon, in the order of their numbers
};

// Quoted texts, quoted names, comments and "::" casts are left as they are.
TextoPostgres TraduzParametros(const QString& sql);
