#!/usr/bin/env bash
# The game server under wrk, on loopback only:
#   1. c.php requests per second and p99 latency, side by side with nginx
#      serving the same enciphered body as a static file (goals: at least 0.8
#      of nginx's rate, p99 no worse than twice nginx's);
#   2. a good request's latency while hostile clients run (hostile.py; goal:
#      under 50 ms);
#   3. reports (i.php, stage.php) stored per second;
#   4. start reports stored per second in SQLite, in PostgreSQL through one
#      server and through two, as ratios;
#   5. a load run bounded in time: no errors, and the reports stored count
#      exactly the reports the server answered.
# Installs wrk and nginx when missing (PostgreSQL comes with tools/deps).
# Usage: bench/server/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}

need=()
command -v wrk >/dev/null || need+=(wrk)
command -v nginx >/dev/null || need+=(nginx-light)
if [[ ${#need[@]} -gt 0 ]]; then
  sudo=(); [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  for attempt in 1 2 3 4 5; do  # another job may hold the apt lock
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" && break
    sleep 10
  done
fi

cmake --preset release >/dev/null
cmake --build --preset release --target trelm-server -j4 >/dev/null

# The servers share cores 0-3; wrk runs on 4-7 and PostgreSQL on 8-11, so
# no side starves another.
server_cpus=0-3
wrk_cpus=4-7
postgres_cpus=8-11
wrk_cmd=(taskset -c "$wrk_cpus" wrk -t4 -c32 -d"${seconds}s")
ulimit -n 20000 2>/dev/null || true  # the hostile clients' thousands of connections

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- the game server --------------------------------------------------------
mkfifo "$work/first-line"
taskset -c "$server_cpus" build/release/server/trelm-server --port 0 --db "$work/reports.db" \
  >"$work/first-line" 2>"$work/server.err" &
pids+=($!)
read -r line <"$work/first-line"
server=${line#listening on }
server=${server%/}
echo "trelm-server: $server"

# --- nginx with the same body as a static file ------------------------------
mkdir -p "$work/www/trelm" "$work/nginx"
curl -sf "$server/trelm/c.php?os=android&version=100&aid=10060" >"$work/www/trelm/c.php"
chmod -R a+rX "$work"
nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/nginx/nginx.conf" <<EOF
$([[ $(id -u) -eq 0 ]] && echo "user root;")
worker_processes 4;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  default_type text/plain;
  keepalive_requests 1000000;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
  }
}
EOF
taskset -c "$server_cpus" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
pids+=($!)
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$nginx_port/trelm/c.php" >/dev/null && break; sleep 0.1; done
cmp -s <(curl -s "http://127.0.0.1:$nginx_port/trelm/c.php") "$work/www/trelm/c.php" || { echo "nginx does not serve the body"; exit 1; }

rate() { awk '/^Requests\/sec:/ {print $2}'; }
p99() { awk '$1 == "99%" {print $2}'; }
ms() { awk '{v = $1; if (v ~ /us$/) {sub(/us$/, "", v); v /= 1000} else if (v ~ /ms$/) sub(/ms$/, "", v); else if (v ~ /s$/) {sub(/s$/, "", v); v *= 1000}; printf "%.2f", v}'; }

# --- 1. c.php: trelm-server and nginx, alternating --------------------------
echo
echo "c.php, $seconds s per run, wrk -t4 -c32 (requests per second; p99 latency in ms)"
printf '%-6s %14s %14s %8s %10s %10s %8s\n' round trelm-server nginx ratio 'p99 ours' 'p99 nginx' ratio
for round in 1 2 3; do
  ours_out=$("${wrk_cmd[@]}" --latency "$server/trelm/c.php?os=android&version=100&aid=10060")
  theirs_out=$("${wrk_cmd[@]}" --latency "http://127.0.0.1:$nginx_port/trelm/c.php?os=android&version=100&aid=10060")
  ours=$(rate <<<"$ours_out") theirs=$(rate <<<"$theirs_out")
  ours_p99=$(p99 <<<"$ours_out" | ms) theirs_p99=$(p99 <<<"$theirs_out" | ms)
  printf '%-6s %14s %14s %8s %10s %10s %8s\n' "$round" "$ours" "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "%.2f", a / b}')" \
    "$ours_p99" "$theirs_p99" "$(awk -v a="$ours_p99" -v b="$theirs_p99" 'BEGIN {printf "%.2f", a / b}')"
done

# --- 2. hostile clients beside a good request --------------------------------
echo
echo "a good c.php request on a fresh connection every 50 ms, $seconds s, while hostile clients run"
printf '%-10s %6s %9s %9s %9s %6s %8s %8s %8s\n' case good 'median ms' 'p99 ms' 'worst ms' failed 'MiB <' 'MiB =' 'MiB >'
for case in none idle slowloris partial flood; do
  taskset -c "$wrk_cpus" python3 bench/server/hostile.py "${server##*:}" "$case" "$seconds" "${pids[0]}"
done

# --- 3. reports stored per second -------------------------------------------
# Each request carries its own device id: thread number and a counter.
cat >"$work/report.lua" <<'EOF'
local threads, next_id = {}, 0
function setup(thread) next_id = next_id + 1; thread:set("id", next_id); table.insert(threads, thread) end
counter, sent, ok = 0, 0, 0
function init(args) path = args[1] end
function request()
  counter = counter + 1
  sent = counter
  local u = string.format("%08x%024x", id, counter)
  if path == "stage" then
    return wrk.format("GET", "/trelm/stage.php?os=android&version=100&aid=10060&u=" .. u ..
                      "&last_clear_stage=" .. (counter % 5 + 1))
  end
  return wrk.format("GET", "/trelm/i.php?os=android&version=100&aid=10060&u=" .. u)
end
function response(status) if status == 200 then ok = ok + 1 end end
function done(summary)
  local total_ok, total_sent = 0, 0
  for _, t in ipairs(threads) do total_ok = total_ok + t:get("ok"); total_sent = total_sent + (t:get("sent") or 0) end
  local e = summary.errors
  io.write(string.format("answered-200 %d sent %d errors %d non-2xx %d\n", total_ok, total_sent,
           e.connect + e.read + e.write + e.timeout, e.status))
end
EOF
rows() { python3 -c 'import sqlite3, sys; d = sqlite3.connect(sys.argv[1]); print(sum(d.execute("SELECT COUNT(*) FROM " + t).fetchone()[0] for t in ("starts", "clears")))' "$work/reports.db"; }

echo
echo "reports, $seconds s per run, wrk -t4 -c32"
printf '%-10s %14s %10s %10s\n' report 'stored/s' answered stored
for kind in start stage; do
  before=$(rows)
  out=$("${wrk_cmd[@]}" -s "$work/report.lua" "$server" -- "$kind")
  sleep 0.5
  stored=$(( $(rows) - before ))
  answered=$(awk '/^answered-200/ {print $2}' <<<"$out")
  printf '%-10s %14s %10s %10s\n' "$kind" "$(awk -v n="$stored" -v s="$seconds" 'BEGIN {printf "%.0f", n / s}')" "$answered" "$stored"
done

# --- 4. start reports in SQLite and PostgreSQL ------------------------------
# A PostgreSQL server of our own, with its settings as shipped (each commit
# flushed to disk), run as "nobody" when we are root.
pg_bin=/usr/lib/postgresql/15/bin
as_owner=(); [[ $(id -u) -eq 0 ]] && as_owner=(runuser -u nobody --)
mkdir -p "$work/pg"
[[ $(id -u) -eq 0 ]] && chown nobody "$work/pg"
pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_owner[@]}" "$pg_bin/initdb" -D "$work/pg/data" -U trelm -A trust --locale=C -E UTF8 >/dev/null
taskset -c "$postgres_cpus" "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/log" -w \
  -o "-p $pg_port -h 127.0.0.1 -k $work/pg -c max_connections=200" start >/dev/null
stop_postgres() { "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -m fast -w stop >/dev/null 2>&1 || true; }
trap 'stop_postgres; cleanup' EXIT
pg_uri="postgresql://trelm@127.0.0.1:$pg_port/postgres"
pg_rows() { psql -qtA "$pg_uri" -c "SELECT COUNT(*) FROM starts"; }
start_server() {  # start_server NAME DB: sets started to the server's address
  mkfifo "$work/line-$1"
  taskset -c "$server_cpus" build/release/server/trelm-server --port 0 --db "$2" >"$work/line-$1" 2>>"$work/server.err" &
  pids+=($!)
  read -r started <"$work/line-$1"
  started=${started#listening on }
  started=${started%/}
}
start_server a "$pg_uri"; pg_a=$started
start_server b "$pg_uri"; pg_b=$started
starts_sqlite() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM starts").fetchone()[0])' "$work/reports.db"; }
half_wrk=(taskset -c "$wrk_cpus" wrk -t2 -c16 -d"${seconds}s" -s "$work/report.lua")

echo
echo "start reports stored per second, $seconds s per run, 32 connections in all"
printf '%-6s %12s %16s %17s %9s %9s\n' round SQLite 'PostgreSQL, 1' 'PostgreSQL, 2' '1 : SQLite' '2 : 1'
for round in 1 2; do
  before=$(starts_sqlite)
  "${wrk_cmd[@]}" -s "$work/report.lua" "$server" -- start >/dev/null
  sleep 0.5
  sqlite_rate=$(( ($(starts_sqlite) - before) / seconds ))
  before=$(pg_rows)
  "${wrk_cmd[@]}" -s "$work/report.lua" "$pg_a" -- start >/dev/null
  sleep 0.5
  one_rate=$(( ($(pg_rows) - before) / seconds ))
  before=$(pg_rows)
  "${half_wrk[@]}" "$pg_a" -- start >/dev/null &
  other=$!
  "${half_wrk[@]}" "$pg_b" -- start >/dev/null
  wait "$other"
  sleep 0.5
  two_rate=$(( ($(pg_rows) - before) / seconds ))
  printf '%-6s %12s %16s %17s %9s %9s\n' "$round" "$sqlite_rate" "$one_rate" "$two_rate" \
    "$(awk -v a="$one_rate" -v b="$sqlite_rate" 'BEGIN {printf "%.2f", a / b}')" \
    "$(awk -v a="$two_rate" -v b="$one_rate" 'BEGIN {printf "%.2f", a / b}')"
done

# --- 5. load run: documents and both reports at once ------------------------
echo
echo "load run: 2 x $seconds s, c.php, h.php, i.php and stage.php together"
before=$(rows)
taskset -c "$wrk_cpus" wrk -t2 -c12 -d"$((2 * seconds))s" "$server/trelm/c.php" >"$work/load-c.txt" &
load_c=$!
taskset -c "$wrk_cpus" wrk -t2 -c12 -d"$((2 * seconds))s" "$server/trelm/h.php" >"$work/load-h.txt" &
load_h=$!
taskset -c "$wrk_cpus" wrk -t2 -c12 -d"$((2 * seconds))s" -s "$work/report.lua" "$server" -- start >"$work/load-i.txt" &
load_i=$!
taskset -c "$wrk_cpus" wrk -t2 -c12 -d"$((2 * seconds))s" -s "$work/report.lua" "$server" -- stage >"$work/load-s.txt"
wait "$load_c" "$load_h" "$load_i"
sleep 0.5
stored=$(( $(rows) - before ))
answered=$(( $(awk '/^answered-200/ {print $2}' "$work/load-i.txt") + $(awk '/^answered-200/ {print $2}' "$work/load-s.txt") ))
sent=$(( $(awk '/^answered-200/ {print $4}' "$work/load-i.txt") + $(awk '/^answered-200/ {print $4}' "$work/load-s.txt") ))
errors=0
for f in load-c load-h; do
  e=$(awk '/Socket errors/ {n = 0; for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+,?$/) n += $i; print n}' "$work/$f.txt")
  s=$(awk '/Non-2xx/ {print $NF}' "$work/$f.txt")
  errors=$(( errors + ${e:-0} + ${s:-0} ))
done
for f in load-i load-s; do
  errors=$(( errors + $(awk '/^answered-200/ {print $6 + $8}' "$work/$f.txt") ))
done
docs=$(( $(awk '/requests in/ {print $1}' "$work/load-c.txt") + $(awk '/requests in/ {print $1}' "$work/load-h.txt") ))
echo "documents answered: $docs"
echo "reports sent: $sent, answered 200: $answered, stored: $stored, errors: $errors"
# wrk stops mid-flight: a report the server stored may have been sent but not
# yet answered when wrk quit, so stored lies between answered and sent.
if (( errors == 0 && stored >= answered && stored <= sent )); then
  echo "load run: no errors; every answered report stored, nothing stored that was not sent"
else
  echo "load run FAILED"; cat "$work/server.err"; exit 1
fi
