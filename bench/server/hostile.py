#!/usr/bin/env python3
"""Hostile clients against a server on loopback, and a good request's latency
while they run: a fresh connection asking for c.php every 50 ms.

  hostile.py PORT CASE SECONDS [PID]

CASE: none, idle (3,000 idle connections), slowloris (1,000 connections
sending a header byte by byte, reopened when closed), partial (40 new
half-sent requests a second, left hanging), flood (4 connections sending
header lines as fast as they can, reopened when closed).
The clients run in a process of their own, so that their work never delays
the good requests measured. Prints one line: the case, good requests answered, their median, p99 and
worst latency in ms, failures, and the server's resident memory (MiB) before
and after, when PID is given."""
import asyncio
import multiprocessing
import socket
import statistics
import sys
import time

GOOD = b"GET /trelm/c.php?os=android&version=100&aid=10060 HTTP/1.1\r\nHost: game\r\nConnection: close\r\n\r\n"
HALF = b"GET /trelm/c.php HTTP/1.1\r\nHost: game\r\n"


def resident_mib(pid):
    if not pid:
        return float("nan")
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


async def connect(port):
    return await asyncio.open_connection("127.0.0.1", port)


async def idle(port, stop):
    held = []
    for _ in range(3000):
        try:
            held.append(await connect(port))
        except OSError:
            await asyncio.sleep(0.01)
    await stop.wait()
    for _, w in held:
        w.close()


async def slowloris_one(port, stop):
    while not stop.is_set():
        try:
            r, w = await connect(port)
            w.write(HALF)
            while not stop.is_set():
                w.write(b"X")
                await w.drain()
                await asyncio.sleep(1)
                if r.at_eof():
                    break
            w.close()
        except OSError:
            await asyncio.sleep(0.1)


async def slowloris(port, stop):
    await asyncio.gather(*(slowloris_one(port, stop) for _ in range(1000)))


async def partial(port, stop):
    held = []
    while not stop.is_set():
        try:
            r, w = await connect(port)
            w.write(HALF)
            held.append(w)
        except OSError:
            pass
        await asyncio.sleep(1 / 40)
    for w in held:
        w.close()


async def flood_one(port, stop):
    line = b"X-Flood: " + b"f" * 100 + b"\r\n"
    while not stop.is_set():
        try:
            r, w = await connect(port)
            w.write(HALF)
            while not stop.is_set():
                w.write(line * 64)
                await w.drain()
        except (OSError, ConnectionError):
            await asyncio.sleep(0.01)


async def flood(port, stop):
    await asyncio.gather(*(flood_one(port, stop) for _ in range(4)))


def good_requests(port, seconds):
    latencies, failures = [], 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        begin = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
                s.sendall(GOOD)
                answer = b""
                while chunk := s.recv(65536):
                    answer += chunk
            if answer.startswith(b"HTTP/1.1 200"):
                latencies.append((time.monotonic() - begin) * 1000)
            else:
                failures += 1
        except OSError:
            failures += 1
        time.sleep(0.05)
    return latencies, failures


def attack(port, case, stop):
    async def run():
        done = asyncio.Event()
        clients = asyncio.ensure_future({"idle": idle, "slowloris": slowloris, "partial": partial, "flood": flood}[case](port, done))
        while not stop.is_set():
            await asyncio.sleep(0.1)
        done.set()
        await asyncio.wait_for(clients, 30)
    asyncio.run(run())


def main():
    port, case, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    pid = sys.argv[4] if len(sys.argv) > 4 else None
    before = resident_mib(pid)
    stop = multiprocessing.Event()
    clients = None
    if case != "none":
        clients = multiprocessing.Process(target=attack, args=(port, case, stop))
        clients.start()
        time.sleep(2)  # let them build up
    latencies, failures = good_requests(port, seconds)
    during = resident_mib(pid)
    stop.set()
    if clients:
        clients.join(30)
    time.sleep(1)
    after = resident_mib(pid)
    q = statistics.quantiles(latencies, n=100) if len(latencies) > 1 else [float("nan")] * 99
    print(f"{case:10s} {len(latencies):6d} {statistics.median(latencies) if latencies else float('nan'):9.2f} "
          f"{q[98]:9.2f} {max(latencies) if latencies else float('nan'):9.2f} {failures:6d} "
          f"{before:8.1f} {during:8.1f} {after:8.1f}")


main()
