"""Interrupts parsel while it waits for more input and checks that it ends with status 4
and leaves none of its temporary files: once with the source on standard input, once
with the source on a named pipe and the string temporary named on the command line."""
import os
import signal
import subprocess
import time

SOURCE = b'\n# 1 "slow.c"\nint x;\n#asm\n\tnop\n#endasm\n'


def wait_for_files(folder, count):
    deadline = time.time() + 10
    while len(os.listdir(folder)) < count and time.time() < deadline:
        time.sleep(0.02)
    return len(os.listdir(folder))


def run(sig, named):
    tmp = os.path.abspath(f"tmp-{sig.name}")
    os.mkdir(tmp)
    env = dict(os.environ, TEMP=tmp, TMP=tmp)
    if named:
        os.mkfifo("slow.pre")
        child = subprocess.Popen(["parsel", "-v", "-E1", "slow.pre", "slow.parsel", f"{tmp}/strings.tmp"], env=env)
        writer = open("slow.pre", "wb")
    else:
        child = subprocess.Popen(["parsel", "-v", "-E1"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env)
        writer = child.stdin
    writer.write(SOURCE)
    writer.flush()
    print(sig.name, "temporaries while parsing:", wait_for_files(tmp, 2))
    child.send_signal(sig)
    status = child.wait(timeout=10)
    writer.close()
    print(sig.name, "status:", status, "left:", sorted(os.listdir(tmp)))
    os.rmdir(tmp)


run(signal.SIGINT, named=False)
run(signal.SIGTERM, named=True)
