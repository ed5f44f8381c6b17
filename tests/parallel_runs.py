"""Runs one program over many inputs side by side, for the tests that feed prefixes and
damaged copies of a file to a reader: each run works in a scratch folder of its own, and
the results come back in the order of the inputs, so that what a test prints does not
depend on which run ended first.

    from parallel_runs import run_each
    results = run_each([(files, args, cwd), ...], timeout=20)

files maps a name (relative to the run's folder) to the bytes to write there; args is the
command line; cwd is the folder below the run's folder to run in ('' for the folder
itself). Each result is (status, standard error); a run that timed out has status -999.

    from parallel_runs import run_together
    results = run_together([args, ...], folder, timeout=60)

runs the command lines all at once in one folder, as make -j does with the builds of a
project, and gives their results in the same form.
"""
import concurrent.futures
import os
import shutil
import subprocess
import tempfile


def _run(job, timeout):
    files, args, cwd = job
    folder = tempfile.mkdtemp(prefix='run.', dir='.')
    try:
        for name, content in files.items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(content)
        try:
            r = subprocess.run(args, cwd=os.path.join(folder, cwd), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, timeout=timeout)
            return r.returncode, r.stderr
        except subprocess.TimeoutExpired:
            return -999, b''
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_each(jobs, timeout=None):
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(lambda job: _run(job, timeout), jobs))


def run_together(commands, folder, timeout=None):
    def one(args):
        try:
            r = subprocess.run(args, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)
            return r.returncode, r.stderr
        except subprocess.TimeoutExpired:
            return -999, b''
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, len(commands))) as pool:
        return list(pool.map(one, commands))
