# Tests left out of the PostgreSQL run, per layer, as gtest filter patterns.
#
# About SQLite itself: the upgrade of old SQLite installations and its table rebuilds, the data
# folder's file, FTS5's own ranking and the statement counter on SQLite's handle.
set(so_sqlite_data "AtualizacaoEsquema*:PastaDados*:OfertixLibBanco.*:*CostsTheSameStatements*:*CountedBm25IsFts5sBm25*")
# Tests whose checks still read the SQLite file itself (its bytes, a second SQLite connection) or
# write SQLite's own SQL (rowid, char(), FTS5's MATCH) to set up or look at the tables: the
# behaviour they check runs on PostgreSQL, the checks do not yet.
set(so_sqlite_services "ArquivosRecusadosTest.*:Tabela/ArquivosRecusadosTest.*:BaseExportacao.TargetThatCannotBeWritten*:ExportaPropostaIdaVolta.*:GravacaoConcorrente.TheSecondSaveOverAnOldReadIsRefusedAndShowsTheFirst:PropostaEmEdicao.*:Readequacao.TheLotValuesAreStoredOnlyWithTheFileInPlaceAndAsRead:RestauraPropostaTest.RestoredPricesJoinThePriceMemory:SugestoesPropostaTest.AllOrNothingTakesNothingWhenOneIsRefused:SugestoesPropostaTest.UndoAfterALaterSaveIsRefusedAndKeepsIt:SugestoesPropostaTest.UndoBringsBackEveryColumnByteForByte")
set(so_sqlite_cli "")
