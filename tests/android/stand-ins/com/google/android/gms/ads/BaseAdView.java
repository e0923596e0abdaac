// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public abstract class BaseAdView extends android.view.ViewGroup {
    BaseAdView(android.content.Context context) { super(context); }
    public void setAdUnitId(String adUnitId) {}
    public void setAdSize(AdSize adSize) {}
    public void setAdListener(AdListener adListener) {}
    public void loadAd(AdRequest adRequest) {}
    public void destroy() {}
}
