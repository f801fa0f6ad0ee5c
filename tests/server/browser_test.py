#!/usr/bin/env python3
"""The catalogue's pages in a real browser: headless Chromium driven by
Selenium searches by title and category, opens an entry, follows its
download link and checks the bytes that arrive; on a phone-sized window
nothing is wider than the screen.

Usage: browser_test.py PATH_TO_TABELLAN_CATALOGUE
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVER = None
WAIT_SECONDS = 30


def make_catalogue(folder):
    """Three entries: two databases in two categories and an archive."""
    rng = random.Random(7)
    files = {
        "Recipes.pdb": bytes(rng.randrange(256) for _ in range(50000)),
        "Wine Cellar.pdb": b"wine",
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    with open(os.path.join(folder, "Recipes.meta"), "w") as f:
        f.write("Name: Family Recipes\nCategory: Food\nAuthor: Mara <Lindqvist>\n"
                "Description: Everyday dishes.\n Vegetarian ones are marked.\nRating: 4\n")
    with open(os.path.join(folder, "Wine Cellar.meta"), "w") as f:
        f.write("Category: Drinks\n")
    member = bytes(rng.randrange(256) for _ in range(200000))
    with zipfile.ZipFile(os.path.join(folder, "Games.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("Chess Openings.pdb", member)
        z.writestr("readme.txt", "About the games")
    files["Chess Openings.pdb"] = member
    return files


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="tabellan-browser-")
        cls.root = os.path.join(cls.work, "catalogue")
        cls.downloads = os.path.join(cls.work, "downloads")
        os.mkdir(cls.root)
        os.mkdir(cls.downloads)
        cls.files = make_catalogue(cls.root)
        cls.server = subprocess.Popen(
            [SERVER, "--root", cls.root, "--port", "0", "--quiet",
             "--state", os.path.join(cls.work, "counts")],
            stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        if " on http://" not in line:
            raise RuntimeError("the server did not start: " + line)
        cls.url = line[line.index(" on http://") + 4:].strip()

        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--window-size=390,844",
                    "--user-data-dir=" + os.path.join(cls.work, "profile")):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses its sandbox to root
        options.add_experimental_option("prefs", {
            "download.default_directory": cls.downloads,
            "download.prompt_for_download": False,
            "safebrowsing.enabled": False,
        })
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.terminate()
        cls.server.wait(timeout=WAIT_SECONDS)
        shutil.rmtree(cls.work, ignore_errors=True)

    def wait_for_file(self, name):
        path = os.path.join(self.downloads, name)
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
                with open(path, "rb") as f:
                    data = f.read()
                if len(data) == len(self.files[name]):
                    return data
            time.sleep(0.05)
        self.fail("no download of %s in %s: %s" % (name, self.downloads,
                                                   os.listdir(self.downloads)))

    def assert_fits_the_screen(self):
        wide = self.driver.execute_script(
            "return document.documentElement.scrollWidth - window.innerWidth")
        self.assertLessEqual(wide, 0, "the page is wider than a phone's screen")

    def results(self):
        return [a.text for a in self.driver.find_elements(By.CSS_SELECTOR, "ul.results a.entry")]

    def test_search_open_an_entry_and_download_it(self):
        d = self.driver
        d.get(self.url)
        self.assertEqual(d.title, "Tabellan catalogue")
        self.assertEqual(self.results(), ["Family Recipes", "Games", "Wine Cellar"])
        self.assert_fits_the_screen()

        d.find_element(By.NAME, "title").send_keys("rec")
        Select(d.find_element(By.NAME, "category")).select_by_visible_text("Food")
        d.find_element(By.CSS_SELECTOR, "form.search button").click()
        WebDriverWait(d, WAIT_SECONDS).until(lambda d: "/search?" in d.current_url)
        self.assertEqual(self.results(), ["Family Recipes"])

        Select(d.find_element(By.NAME, "category")).select_by_visible_text("Drinks")
        d.find_element(By.CSS_SELECTOR, "form.search button").click()
        WebDriverWait(d, WAIT_SECONDS).until(lambda d: "Drinks" in d.current_url)
        self.assertEqual(self.results(), [])
        self.assertIn("No results returned.", d.find_element(By.CSS_SELECTOR, "p.count").text)

        d.get(self.url)
        d.find_element(By.LINK_TEXT, "Family Recipes").click()
        WebDriverWait(d, WAIT_SECONDS).until(lambda d: "/entry/" in d.current_url)
        self.assertEqual(d.find_element(By.TAG_NAME, "h1").text, "Family Recipes")
        details = d.find_element(By.TAG_NAME, "dl").text
        self.assertIn("Mara <Lindqvist>", details)
        self.assertIn("Everyday dishes.\nVegetarian ones are marked.", details)
        self.assertIn("4.00", details)
        self.assert_fits_the_screen()
        d.find_element(By.CSS_SELECTOR, "a.download").click()
        self.assertEqual(self.wait_for_file("Recipes.pdb"), self.files["Recipes.pdb"])

        # The download was counted and the entry page says so.
        d.refresh()
        self.assertIn("1 download", d.find_element(By.CSS_SELECTOR, "p.facts").text)

    def test_an_archive_lists_its_members_each_to_download(self):
        d = self.driver
        d.get(self.url)
        d.find_element(By.LINK_TEXT, "Games").click()
        WebDriverWait(d, WAIT_SECONDS).until(lambda d: "/entry/" in d.current_url)
        rows = d.find_elements(By.CSS_SELECTOR, "table.members td:first-child")
        self.assertEqual([r.text for r in rows], ["Chess Openings.pdb", "readme.txt"])
        self.assert_fits_the_screen()
        d.find_element(By.CSS_SELECTOR, "table.members a.download").click()
        self.assertEqual(self.wait_for_file("Chess Openings.pdb"),
                         self.files["Chess Openings.pdb"])


if __name__ == "__main__":
    SERVER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
