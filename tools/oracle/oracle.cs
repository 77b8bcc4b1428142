// An independent implementation of the save format (the platform's binary
// object formatter) and of the cipher (Rijndael, 256-bit block), used only
// by tests as an oracle and to make the committed fixtures.
//
//   oracle save            stdin: key TAB value lines -> Base64 of a fresh Dictionary<string,string>
//                          whose equal values are one string (as the game's "true" and "false" are)
//   oracle load            stdin: Base64 -> key TAB value lines, in the dictionary's order
//   oracle encrypt KEY IV  stdin: plain text -> Base64 cipher text
//   oracle decrypt KEY IV  stdin: Base64 -> plain text (trailing NULs removed)
//   oracle time-decrypt KEY IV N   stdin: Base64 -> nanoseconds per decipher of its bytes
//   oracle variant NAME    Base64 of a dictionary built another way (see Variant)
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Security.Cryptography;
using System.Text;

static class Oracle {
    static string ReadAll() {
        using (var r = new StreamReader(Console.OpenStandardInput(), new UTF8Encoding(false))) return r.ReadToEnd();
    }

    static void Write(string s) {
        var o = Console.OpenStandardOutput();
        var b = new UTF8Encoding(false).GetBytes(s);
        o.Write(b, 0, b.Length);
        o.Flush();
    }

    static RijndaelManaged Cipher(string key, string iv) {
        var r = new RijndaelManaged();
        r.BlockSize = 256;
        r.KeySize = 256;
        r.Mode = CipherMode.CBC;
        r.Padding = PaddingMode.Zeros;
        r.Key = Encoding.UTF8.GetBytes(key);
        r.IV = Encoding.UTF8.GetBytes(iv);
        return r;
    }

    static byte[] Decipher(RijndaelManaged r, byte[] data) {
        using (var d = r.CreateDecryptor()) return d.TransformFinalBlock(data, 0, data.Length);
    }

    static string Serialize(object o) {
        var ms = new MemoryStream();
        new BinaryFormatter().Serialize(ms, o);
        return Convert.ToBase64String(ms.ToArray());
    }

    // Dictionaries whose serialized form differs from a freshly built one.
    static object Variant(string name) {
        switch (name) {
        case "cleared": {  // has buckets but no entries: an empty pair array
            var d = new Dictionary<string, string> { { "a", "b" } };
            d.Clear();
            return d;
        }
        case "ordinal":  // another comparer class, one with members
            return new Dictionary<string, string>(StringComparer.Ordinal) { { "a", "true" }, { "b", "false" } };
        case "shared": {  // one string instance under several entries
            string t = "true";
            return new Dictionary<string, string> { { "a", t }, { "b", t }, { t, "c" } };
        }
        case "distinct-values":  // equal values as separate strings, made apart
            return new Dictionary<string, string> { { "a", new string('x', 3) }, { "b", new string('x', 3) }, { "c", "true" } };
        case "null-value":
            return new Dictionary<string, string> { { "a", null }, { "b", "x" } };
        case "reused-slot": {  // a removal's slot is filled by the next insertion
            var d = new Dictionary<string, string> { { "a", "1" }, { "b", "2" }, { "c", "3" } };
            d.Remove("b");
            d["d"] = "4";
            return d;
        }
        }
        throw new ArgumentException("unknown variant " + name);
    }

    static int Main(string[] args) {
        switch (args[0]) {
        case "save": {
            var map = new Dictionary<string, string>();
            var values = new Dictionary<string, string>();
            foreach (var line in ReadAll().Split('\n')) {
                if (line.Length == 0) continue;
                int tab = line.IndexOf('\t');
                string value = line.Substring(tab + 1), shared;
                if (!values.TryGetValue(value, out shared)) values[value] = shared = value;
                map[line.Substring(0, tab)] = shared;
            }
            Write(Serialize(map));
            return 0;
        }
        case "load": {
            var bytes = Convert.FromBase64String(ReadAll().Trim());
            var map = (Dictionary<string, string>)new BinaryFormatter().Deserialize(new MemoryStream(bytes));
            var sb = new StringBuilder();
            foreach (var kv in map) sb.Append(kv.Key).Append('\t').Append(kv.Value).Append('\n');
            Write(sb.ToString());
            return 0;
        }
        case "encrypt": {
            var plain = Encoding.UTF8.GetBytes(ReadAll());
            if (plain.Length == 0) { Write(""); return 0; }
            using (var e = Cipher(args[1], args[2]).CreateEncryptor())
                Write(Convert.ToBase64String(e.TransformFinalBlock(plain, 0, plain.Length)));
            return 0;
        }
        case "decrypt": {
            var plain = Decipher(Cipher(args[1], args[2]), Convert.FromBase64String(ReadAll().Trim()));
            Write(Encoding.UTF8.GetString(plain).TrimEnd('\0'));
            return 0;
        }
        case "variant":
            Write(Serialize(Variant(args[1])));
            return 0;
        case "time-decrypt": {
            var data = Convert.FromBase64String(ReadAll().Trim());
            int n = int.Parse(args[3]);
            var r = Cipher(args[1], args[2]);
            Decipher(r, data);  // warm up the JIT
            var sw = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) Decipher(r, data);
            sw.Stop();
            Write(((long)(sw.Elapsed.TotalMilliseconds * 1e6 / n)).ToString());
            return 0;
        }
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
