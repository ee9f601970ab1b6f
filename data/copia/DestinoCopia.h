#pragma once

#include <QSqlDatabase>
#include <QString>

struct ConfiguracaoBanco;

// The database a copy goes into, on a connection of its own beside the program's. A new SQLite
// file is written beside its final name and takes it only when the copy is kept (conclui), so
// that a failed copy leaves no file behind; a server's database is left to the copy's own unit of
// work.
class DestinoCopia {
public:
    // A new SQLite file at `arquivo`; one that already exists is refused.
    static DestinoCopia sqlite(const QString& arquivo);
    // The PostgreSQL server `configuracao` names.
    static DestinoCopia postgres(const ConfiguracaoBanco& configuracao, const QString& pastaDados);

    DestinoCopia(DestinoCopia&& outro) noexcept;
    ~DestinoCopia();
    DestinoCopia(const DestinoCopia&) = delete;
    DestinoCopia& operator=(const DestinoCopia&) = delete;
    DestinoCopia& operator=(DestinoCopia&&) = delete;

    QSqlDatabase banco() const;
    // Keeps the copy: the SQLite file takes its name.
    void conclui();

private:
    DestinoCopia() = default;

    QString arquivoFinal_; // empty for a server
    bool concluida_ = false;
    bool ativa_ = false;
};
