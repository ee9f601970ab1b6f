#pragma once

#include <QString>

class Prompter;
class TOfertixLib;
struct NovoCampo;

// Brings the tables of an older installation to the current structure, in place and without
// losing data. Every step tests the database first, so a current database is only read.
class AtualizacaoEsquema {
public:
    AtualizacaoEsquema(TOfertixLib& lib, Prompter& prompter) : lib_(lib), prompter_(prompter) {}

    // Runs the five steps in order. An Erro of AtualizaCampos leaves the others undone.
    void executa();

    // Missing columns and the data migrations tied to them. Raises Erro when a data migration
    // fails (that migration is then undone as a whole and runs again at the next start).
    void AtualizaCampos();
    void CriaIndices();
    void CriaTabelas();
    void CriaIndiceQuantidades();
    void AjustaTamanhoCampos();
    // The price memory: the text table with its full-text index and the two indexes into the
    // supplier's history, built for the data already stored. Last, since widening DESC_PRODUTO
    // cannot drop a column an index holds. Raises Erro when it fails (all of it is undone and
    // tried again at the next start).
    void CriaMemoriaPrecos();

private:
    void incluiCampo(const NovoCampo& campo);
    void alteraChaveMarcas();
    void criaTipoCota();
    void migraMarcas();
    void incluiDataPreco(const QString& tabela, const QString& valorInicial);
    void incluiMarcaTempo(const QString& tabela, const QString& campo, const QString& valorInicial);

    TOfertixLib& lib_;
    Prompter& prompter_;
};
