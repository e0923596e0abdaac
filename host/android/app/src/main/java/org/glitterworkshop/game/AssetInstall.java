// The game opens its pictures and sounds as files by name: the APK's "game" asset folder is unpacked
// into internal storage once per installed version, into a fresh folder that replaces the old one only
// when it is complete.
package org.glitterworkshop.game;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.res.AssetManager;
import android.util.Log;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

final class AssetInstall {
    private static final String TAG = "GlitterWorkshop";
    private static final String SOURCE = "game";
    private static final String STAMP = ".installed";

    private AssetInstall() {}

    static void ensure(Context context) {
        File target = new File(context.getFilesDir(), "assets");
        String version = installedVersion(context);
        if (version.equals(read(new File(target, STAMP)))) return;
        File fresh = new File(context.getFilesDir(), "assets.new");
        try {
            delete(fresh);
            copyFolder(context.getAssets(), SOURCE, fresh);
            write(new File(fresh, STAMP), version);
            delete(target);
            if (!fresh.renameTo(target)) throw new IOException("cannot move " + fresh + " to " + target);
        } catch (IOException e) {
            Log.w(TAG, "cannot unpack the game's assets", e);
        }
    }

    private static String installedVersion(Context context) {
        try {
            PackageInfo info = context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.lastUpdateTime + "/" + info.versionName;
        } catch (Exception e) {
            return "unknown";
        }
    }

    private static void copyFolder(AssetManager assets, String from, File to) throws IOException {
        String[] names = assets.list(from);
        if (names == null) return;
        if (!to.isDirectory() && !to.mkdirs()) throw new IOException("cannot make " + to);
        byte[] buffer = new byte[64 * 1024];
        for (String name : names) {
            String path = from + "/" + name;
            String[] inner = assets.list(path);
            if (inner != null && inner.length > 0) {
                copyFolder(assets, path, new File(to, name));
                continue;
            }
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(new File(to, name))) {
                int n;
                while ((n = in.read(buffer)) > 0) out.write(buffer, 0, n);
            }
        }
    }

    private static String read(File file) {
        try (InputStream in = new FileInputStream(file)) {
            byte[] bytes = new byte[256];
            int n = in.read(bytes);
            return n > 0 ? new String(bytes, 0, n, StandardCharsets.UTF_8) : "";
        } catch (IOException e) {
            return "";
        }
    }

    private static void write(File file, String text) throws IOException {
        try (OutputStream out = new FileOutputStream(file)) {
            out.write(text.getBytes(StandardCharsets.UTF_8));
        }
    }

    private static void delete(File file) {
        File[] inner = file.listFiles();
        if (inner != null) for (File f : inner) delete(f);
        if (file.exists() && !file.delete()) Log.w(TAG, "cannot delete " + file);
    }
}
