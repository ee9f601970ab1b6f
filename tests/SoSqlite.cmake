# The tests that are about SQLite itself, per layer, as gtest filter patterns: they do not run on
# PostgreSQL.
set(so_sqlite_data "AtualizacaoEsquema*:PastaDados*")
set(so_sqlite_services "")
set(so_sqlite_cli "")
