#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests, never the machine's own: a fresh cluster in a
# temporary folder, listening on 127.0.0.1 at a free port, with password authentication over
# TCP. Run as root, the server runs as the "postgres" user (PostgreSQL refuses root).
#
#   postgresql-test.sh init MAP     make the cluster, start it, write MAP/adres
#   postgresql-test.sh stop MAP     stop it (its data stays)
#   postgresql-test.sh start MAP    start it again on the same port
#   postgresql-test.sh remove MAP   stop it and remove everything
#
# MAP/adres holds the connection URI (with its password: the folder is for tests only),
# MAP/cluster the temporary folder of the cluster, made in $TMPDIR (else /tmp): the server's
# user must be able to reach it, which a /tmp only root may enter does not allow.
set -euo pipefail

opdracht=${1:?"gebruik: $0 init|stop|start|remove MAP"}
map=${2:?"gebruik: $0 init|stop|start|remove MAP"}

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "postgresql-test: geen PostgreSQL-server gevonden (pakket postgresql)" >&2
  exit 1
fi

als_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

vrij() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start() {
  local cluster=$1 poort=$2
  als_server "$bin/pg_ctl" start -w -t 60 -D "$cluster/data" -l "$cluster/log" \
    -o "-p $poort -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off" >/dev/null
}

case "$opdracht" in
  init)
    # A server left behind by a run that was killed goes first.
    if [ -f "$map/cluster" ]; then "$0" remove "$map"; fi
    mkdir -p "$map"
    cluster=$(mktemp -d "${TMPDIR:-/tmp}/korvain9-pg-XXXXXX")
    chmod 700 "$cluster"
    paswoord="k9-$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
    printf '%s\n' "$paswoord" >"$cluster/paswoord"
    if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$cluster"; fi
    als_server "$bin/initdb" -D "$cluster/data" -U korvain --pwfile="$cluster/paswoord" \
      --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --no-instructions >"$cluster/initdb.log"
    poort=""
    # In random order: a test that stops its server and starts it again must find its port
    # still free, not taken meanwhile by the next cluster a test in parallel makes.
    for p in $(shuf -i 54321-54420); do
      if vrij "$p"; then
        if start "$cluster" "$p"; then poort=$p; break; fi
      fi
    done
    if [ -z "$poort" ]; then
      echo "postgresql-test: de server start niet (zie $cluster/log)" >&2
      exit 1
    fi
    als_server "$bin/createdb" -h "$cluster" -p "$poort" -U korvain logboek
    printf '%s\n' "$cluster" >"$map/cluster"
    printf '%s\n' "$poort" >"$map/poort"
    printf 'postgresql://korvain:%s@127.0.0.1:%s/logboek\n' "$paswoord" "$poort" >"$map/adres"
    ;;
  stop)
    cluster=$(cat "$map/cluster")
    als_server "$bin/pg_ctl" stop -w -t 60 -m fast -D "$cluster/data" >/dev/null
    ;;
  start)
    start "$(cat "$map/cluster")" "$(cat "$map/poort")"
    ;;
  remove)
    if [ -f "$map/cluster" ]; then
      cluster=$(cat "$map/cluster")
      als_server "$bin/pg_ctl" stop -w -t 60 -m immediate -D "$cluster/data" >/dev/null 2>&1 || true
      case "$cluster" in /*/korvain9-pg-*) rm -rf "$cluster" ;; esac
    fi
    rm -f "$map/cluster" "$map/poort" "$map/adres"
    ;;
  *)
    echo "postgresql-test: onbekende opdracht $opdracht" >&2
    exit 2
    ;;
esac
