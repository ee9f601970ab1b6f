#pragma once

class Prompter;
class TOfertixLib;
struct NovoCampo;

// Brings the tables of an older installation to the current structure, in place and without
// losing data. Every step tests the database first, so a current database is only read.
class AtualizacaoEsquema {
public:
    AtualizacaoEsquema(TOfertixLib& lib, Prompter& prompter) : lib_(lib), prompter_(prompter) {}

    // Runs the four steps in order. An Erro of AtualizaCampos leaves the others undone.
    void executa();

    // Missing columns and the data migrations tied to them. Raises Erro when a data migration
    // fails (that migration is then undone as a whole and runs again at the next start).
    void AtualizaCampos();
    void CriaIndices();
    void CriaTabelas();
    void AjustaTamanhoCampos();

private:
    void incluiCampo(const NovoCampo& campo);
    void alteraChaveMarcas();
    void criaTipoCota();
    void migraMarcas();

    TOfertixLib& lib_;
    Prompter& prompter_;
};
