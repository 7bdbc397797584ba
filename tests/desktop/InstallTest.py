#!/usr/bin/env python3
"""The install a user makes (cmake --install into a DESTDIR) and the Debian package.

Usage: InstallTest.py <build folder> [unittest arguments]

The installed copy is moved away from where it was installed and started from there with an
environment of its own (registry store, data folder, runtime folder, no loader path), so that
nothing of the build tree is in its reach but what the install put into it.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFIX = "/opt/trovibox"
SERVERS = ["libVARDOinterface.so", "libTroviListX.so", "libZukProgressCtrl.so", "libZukRAS.so"]
REGISTERED = "CVARDOServerRegistration::RegisterMissingServers - Registered the server "
DEADLINE = 60


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, errors="replace", **options)


def read_text(path):
    with open(path, errors="replace") as file:
        return file.read()


def elf_files(folder):
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) == b"\x7fELF":
                        yield path


def sanitized_build():
    """Whether the build was made with a sanitizer (SANITIZE in its cache other than OFF)."""
    with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("SANITIZE:"):
                return line.split("=", 1)[1].strip().upper() not in ("", "OFF", "0", "FALSE")
    return False


def run_time_packages():
    packages, part = [], None
    with open(os.path.join(SOURCE, "scripts/packages.txt")) as listing:
        for line in listing:
            line = line.strip()
            if line.startswith("## "):
                part = line[3:].split(":")[0]
            elif part == "run-time" and line and not line.startswith("#"):
                packages.append(line)
    return packages


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="install-test-")
        staged = os.path.join(cls.scratch, "stage")
        result = run(["cmake", "--install", BUILD, "--prefix", PREFIX], env=dict(os.environ, DESTDIR=staged))
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)
        # The install copied elsewhere: a path the build tree knows nothing of.
        cls.root = os.path.join(cls.scratch, "moved")
        shutil.move(staged + PREFIX, cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def test_everything_a_user_runs_is_in_place(self):
        for relative in ["bin/TBQ", "bin/ZukVediduzUdorore", "bin/devicesim", "lib/trovibox/bin/regsvr",
                         "lib/trovibox/bin/obis.dat", "lib/trovibox/lib/libTroviListX_EN.so",
                         "lib/trovibox/lib/libTroviListX_Ita.so", "lib/trovibox/lib/libMeterwire.so",
                         "share/applications/ostrel-tbq.desktop",
                         "share/applications/ostrel-zukvediduzudorore.desktop",
                         "share/mime/packages/ostrel-tbq.xml", "share/doc/trovibox/icon-theme-copyright"] + \
                        ["lib/trovibox/lib/" + server for server in SERVERS]:
            self.assertTrue(os.path.exists(self.path(relative)), relative)
        for size in ["16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"]:
            for icon in ["apps/ostrel-tbq.png", "apps/ostrel-zukvediduzudorore.png",
                         "mimetypes/ostrel-tbq-workspace.png"]:
                self.assertTrue(os.path.isfile(self.path(f"share/icons/hicolor/{size}/{icon}")), (size, icon))
        # The programs of bin are links into the program folder, which moves with them.
        self.assertEqual(os.readlink(self.path("bin/TBQ")), "../lib/trovibox/bin/TBQ")

    def test_no_program_or_library_names_the_build_tree(self):
        for path in elf_files(self.root):
            dynamic = run(["readelf", "-d", path]).stdout
            self.assertNotIn(BUILD, dynamic, path)
            self.assertIn("$ORIGIN/../lib", dynamic, path)
            # A sanitizer's checks carry the source file and type names of the places they
            # report in the program's data; such a build is for the checks, never shipped.
            for section in [".dynstr"] if sanitized_build() else [".rodata", ".dynstr", ".data"]:
                dump = run(["readelf", "-p", section, path]).stdout
                self.assertNotIn(BUILD, dump, (path, section))
                self.assertNotIn(SOURCE + "/", dump, (path, section))

    def test_the_entries_are_valid_and_start_the_installed_programs(self):
        for entry, program in [("ostrel-tbq", "TBQ"), ("ostrel-zukvediduzudorore", "ZukVediduzUdorore")]:
            path = self.path(f"share/applications/{entry}.desktop")
            result = run(["desktop-file-validate", path])
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            with open(path) as file:
                text = file.read()
            self.assertIn(f"\nIcon={entry}\n", text)
            self.assertIn("\nComment[de]=", text)
            self.assertIn("\nGenericName[de]=", text)
            exec_line = f"\nExec={PREFIX}/bin/{program}" + (" %f\n" if program == "TBQ" else "\n")
            self.assertIn(exec_line, text)
        with open(self.path("share/applications/ostrel-tbq.desktop")) as file:
            self.assertIn("\nMimeType=application/x-tbq-workspace;\n", file.read())

    def test_the_file_types_are_valid_and_known_by_name_and_by_content(self):
        types = self.path("share/mime/packages/ostrel-tbq.xml")
        result = run(["xmllint", "--noout", types])
        self.assertEqual(result.returncode, 0, result.stderr)
        data = os.path.join(self.scratch, "mime-data")
        os.makedirs(os.path.join(data, "mime/packages"))
        shutil.copy(types, os.path.join(data, "mime/packages"))
        result = run(["update-mime-database", os.path.join(data, "mime")])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("Error", result.stderr)
        with open(os.path.join(data, "mime/globs2")) as file:
            globs = file.read()
        for pattern in ["application/x-tbq-workspace:*.tbq", "application/x-tbq-global-timer:*.gtt",
                        "application/x-tbq-programs:*.qvt", "application/x-tbq-templates:*.qwt"]:
            self.assertIn(pattern, globs)
        with open(os.path.join(data, "mime/XMLnamespaces")) as file:
            self.assertIn(" Device_Manager application/x-tbq-workspace", file.read())

    def start_tbq(self, home):
        for folder in ["config", "data", "runtime"]:
            os.makedirs(os.path.join(home, folder), mode=0o700, exist_ok=True)
        environment = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                       "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
                       "XDG_DATA_DIRS": os.path.join(home, "no-system-data"),
                       "QT_QPA_PLATFORM": "offscreen", "ZUK_LOG_STDERR": "1"}
        log = os.path.join(home, "tbq.log")
        with open(log, "w") as output:
            process = subprocess.Popen([self.path("bin/TBQ")], env=environment, stdout=output,
                                       stderr=subprocess.STDOUT, cwd=home, start_new_session=True)
        return process, log

    def wait_for(self, condition, process, log):
        deadline = time.monotonic() + DEADLINE
        while time.monotonic() < deadline:
            if condition():
                return True
            if process.poll() is not None:
                break
            time.sleep(0.1)
        self.fail("TBQ did not get there (exit %s):\n%s" % (process.poll(), read_text(log)[-4000:]))

    def stop(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=DEADLINE)

    def test_the_installed_tbq_registers_its_servers_once_and_the_users_file_types(self):
        home = os.path.join(self.scratch, "user")
        process, log = self.start_tbq(home)
        entry = os.path.join(home, "data/applications/ostrel-tbq.desktop")
        try:
            def loaded():
                try:
                    with open(f"/proc/{process.pid}/maps") as maps:
                        return maps.read()
                except OSError:
                    return ""

            # The device server may be loaded well after the registration on a slow machine (a
            # sanitizer's build).
            def started():
                text = read_text(log)
                return os.path.exists(entry) and all(REGISTERED + self.path("lib/trovibox/lib/" + server) in text
                                                     for server in SERVERS) and \
                    self.path("lib/trovibox/lib/libVARDOinterface.so") in loaded()
            self.wait_for(started, process, log)
            self.assertNotIn(BUILD, loaded())
        finally:
            self.stop(process)
        text = read_text(log)
        for server in SERVERS:
            self.assertIn(REGISTERED + self.path("lib/trovibox/lib/" + server), text)
        # The store names the installed servers.
        with open(os.path.join(home, "config/ostrel/registry/HKEY_CLASSES_ROOT.reg")) as file:
            store = file.read()
        self.assertIn(self.path("lib/trovibox/lib/libVARDOinterface.so").encode().hex(), store)
        # The user's entry starts the installed program: the install's share is not on the
        # desktop's data path here.
        with open(entry) as file:
            self.assertIn('\nExec="%s" %%f\n' % os.path.realpath(self.path("bin/TBQ")), file.read())
        # A second start finds them registered.
        process, log = self.start_tbq(home)
        try:
            self.wait_for(lambda: "VARDOinterface" in read_text(log), process, log)
        finally:
            self.stop(process)
        self.assertNotIn(REGISTERED, read_text(log))


class Package(unittest.TestCase):
    def test_the_debian_package_holds_the_install_and_depends_on_the_run_time_packages(self):
        result = run(["cpack", "-G", "DEB"], cwd=BUILD)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        folder = os.path.join(BUILD, "packages")
        packages = [name for name in os.listdir(folder) if name.endswith(".deb")]
        self.assertEqual(len(packages), 1, packages)
        package = os.path.join(folder, packages[0])
        listing = run(["dpkg-deb", "-c", package]).stdout
        for path in ["./usr/bin/TBQ -> ../lib/trovibox/bin/TBQ", "./usr/lib/trovibox/bin/TBQ",
                     "./usr/lib/trovibox/lib/libVARDOinterface.so", "./usr/share/applications/ostrel-tbq.desktop",
                     "./usr/share/mime/packages/ostrel-tbq.xml",
                     "./usr/share/icons/hicolor/48x48/apps/ostrel-tbq.png"]:
            self.assertIn(path, listing)
        depends = run(["dpkg-deb", "-f", package, "Depends"]).stdout.strip()
        self.assertEqual(depends.split(", "), run_time_packages())
        with tempfile.TemporaryDirectory() as unpacked:
            run(["dpkg-deb", "-x", package, unpacked])
            with open(os.path.join(unpacked, "usr/share/applications/ostrel-tbq.desktop")) as file:
                self.assertIn("\nExec=/usr/bin/TBQ %f\n", file.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
