// A host activity whose services all work: the network is up, calls are written to a log.
public class HostAnswersYes {
    static final StringBuilder log = new StringBuilder();

    public static boolean NetworkisConnected() { log.append("NetworkisConnected;"); return true; }
    public static void AlertDialougeBox(int arg) { log.append("AlertDialougeBox ").append(arg).append(';'); }
    public static void callShare() { log.append("callShare;"); }

    public static String takeLog() {
        String s = log.toString();
        log.setLength(0);
        return s;
    }
}
