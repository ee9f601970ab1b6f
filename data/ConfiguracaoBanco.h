#pragma once

#include <QString>

// Which database a data folder works on, from the [Banco] group of its ofertix.ini:
//   Tipo=sqlite (the default): the file ofertix.db in the data folder, for one user;
//   Tipo=postgresql: a server an office shares, at Servidor (a host name, an address or a socket
//   folder), Porta, Banco and Usuario, with ModoSsl as libpq's sslmode (prefer by default).
// The password never lives in ofertix.ini: libpq takes it from its password file (~/.pgpass or
// PGPASSFILE) or from PGPASSWORD, and a Senha key is refused so that it is taken out.
struct ConfiguracaoBanco {
    enum class Tipo { Sqlite, Postgresql };

    Tipo tipo = Tipo::Sqlite;
    QString servidor = QStringLiteral("localhost");
    int porta = 5432;
    QString banco = QStringLiteral("ofertix");
    QString usuario;
    QString modoSsl = QStringLiteral("prefer");

    // Reads the data folder's settings; a setting that cannot be used raises Erro naming it.
    static ConfiguracaoBanco le(const QString& pastaDados);
    // The PostgreSQL server the settings name, whatever Tipo says: where a copy of the SQLite
    // database goes before the office switches to it.
    static ConfiguracaoBanco leServidor(const QString& pastaDados);

    // Where the data lies, for the user: the file, or the server, port, database and user.
    QString descricao(const QString& pastaDados) const;
};
