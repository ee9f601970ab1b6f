#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The ZIP container of an office file, checked before anything of it is inflated: every entry's
// declared size counts against a limit, the local and central records must agree, and inflating
// an entry stops as soon as it gives more than it declared. A file that fails is refused with
// Erro, quickly and without holding more than the file itself.
class PacoteZip {
public:
    // What the uncompressed entries may add up to; a sheet of 20,000 items takes about a tenth.
    static constexpr qint64 kLimiteDescompactado = 128LL * 1024 * 1024;
    static constexpr int kLimiteEntradas = 4096;

    // Checks the whole container, inflating every entry once without keeping it.
    explicit PacoteZip(const QByteArray& conteudo);

    QStringList nomes() const;
    // The size an entry declares, checked against what it inflates to; 0 when there is none.
    qint64 tamanho(const QString& nome) const;
    // The inflated bytes of an entry; empty when there is none.
    QByteArray conteudo(const QString& nome) const;

private:
    struct Entrada {
        QString nome;
        quint16 metodo = 0;
        quint32 crc = 0;
        qint64 compactado = 0;
        qint64 descompactado = 0;
        qint64 inicioDados = 0;
    };
    void leDiretorio();
    void verificaLocal(Entrada& e) const;
    // Inflates the entry, into `destino` when given, refusing a size or checksum other than the
    // declared one.
    void inflaVerificando(const Entrada& e, QByteArray* destino) const;

    const QByteArray conteudo_;
    std::vector<Entrada> entradas_;
};
